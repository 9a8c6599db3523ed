#include "app/Scrute.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The tree every scan walks ("R" stands for the scanned folder in the expected lists):
//   R/b.sch  R/a.gdl  R/Notes.txt  R/.cache.sch (hidden)  R/sansextension
//   R/sous/c.sch  R/sous/fond/d.sch  R/.cache/e.sch  R/vide/  R/z.sch/ (a folder)
const char *const fichiers[] = {"b.sch",         "a.gdl",      "Notes.txt",       ".cache.sch",
                                "sansextension", "sous/c.sch", "sous/fond/d.sch", ".cache/e.sch"};

void creerArbre(const QString &racine)
{
    for (const char *nom : fichiers) {
        const QString chemin = racine + QLatin1Char('/') + QLatin1String(nom);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }
    QDir().mkpath(racine + QStringLiteral("/vide"));
    QDir().mkpath(racine + QStringLiteral("/z.sch"));
}

} // namespace

class TestScrute : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString m_racine;

    // Runs one scan and gives its events, "R" in place of the scanned folder.
    QStringList journal(TScruteDossier &s)
    {
        QStringList lignes;
        const auto relatif = [this](const QString &nom) {
            return nom.startsWith(m_racine) ? QStringLiteral("R") + nom.mid(m_racine.size()) : nom;
        };
        s.OnExecute = [&](QObject *sender) {
            QCOMPARE(sender, &s);
            lignes << QStringLiteral("début");
        };
        s.OnFinExecute = [&](QObject *) { lignes << QStringLiteral("fin"); };
        if (!s.OnFichier)
            s.OnFichier = [&](QObject *, const QString &nom) { lignes << QStringLiteral("fichier ") + relatif(nom); };
        s.OnDossier = [&](QObject *, const QString &nom) { lignes << QStringLiteral("dossier ") + relatif(nom); };
        s.Execute();
        return lignes;
    }

private slots:
    void initTestCase()
    {
        m_racine = m_dossier.filePath(QStringLiteral("Kinovel"));
        creerArbre(m_racine);
    }

    void valeurs_de_depart()
    {
        TScruteDossier s;
        QCOMPARE(s.Filtre, QStringLiteral("*.*"));
        QVERIFY(s.SousDossier);
        QCOMPARE(s.MaxPenetration, 10000);
        QVERIFY(!s.OnFichier && !s.OnDossier && !s.OnCreate && !s.OnExecute && !s.OnFinExecute);
    }

    void ordre_des_evenements_data()
    {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<bool>("sousDossier");
        QTest::addColumn<int>("maxPenetration");
        QTest::addColumn<bool>("separateurFinal");
        QTest::addColumn<QStringList>("attendu");
        const QStringList schPuisGdl{"début",
                                     "fichier R/.cache.sch",
                                     "fichier R/b.sch",
                                     "fichier R/a.gdl",
                                     "dossier R/.cache",
                                     "fichier R/.cache/e.sch",
                                     "dossier R/sous",
                                     "fichier R/sous/c.sch",
                                     "dossier R/sous/fond",
                                     "fichier R/sous/fond/d.sch",
                                     "dossier R/vide",
                                     "dossier R/z.sch",
                                     "fin"};
        QTest::newRow("*.sch puis *.gdl, cachés compris") << "*.sch;*.gdl" << true << 10000 << false << schPuisGdl;
        QTest::newRow("avec le séparateur final") << "*.sch;*.gdl" << true << 10000 << true << schPuisGdl;
        QTest::newRow("point-virgule final") << "*.sch;*.gdl;" << true << 10000 << false << schPuisGdl;
        QTest::newRow("sans limite") << "*.sch;*.gdl" << true << -1 << false << schPuisGdl;
        QTest::newRow("profondeur 0") << "*.sch;*.gdl" << true << 0 << false
                                      << QStringList{"début",           "fichier R/.cache.sch", "fichier R/b.sch",
                                                     "fichier R/a.gdl", "dossier R/.cache",     "dossier R/sous",
                                                     "dossier R/vide",  "dossier R/z.sch",      "fin"};
        QTest::newRow("profondeur 1") << "*.sch" << true << 1 << false
                                      << QStringList{"début",
                                                     "fichier R/.cache.sch",
                                                     "fichier R/b.sch",
                                                     "dossier R/.cache",
                                                     "fichier R/.cache/e.sch",
                                                     "dossier R/sous",
                                                     "fichier R/sous/c.sch",
                                                     "dossier R/sous/fond",
                                                     "dossier R/vide",
                                                     "dossier R/z.sch",
                                                     "fin"};
        QTest::newRow("sans les sous-dossiers")
            << "*.sch" << false << 10000 << false
            << QStringList{"début",          "fichier R/.cache.sch", "fichier R/b.sch", "dossier R/.cache",
                           "dossier R/sous", "dossier R/vide",       "dossier R/z.sch", "fin"};
        QTest::newRow("filtre vide") << "" << true << 10000 << false << QStringList{"début",
                                                                                    "dossier R/.cache",
                                                                                    "dossier R/sous",
                                                                                    "dossier R/sous/fond",
                                                                                    "dossier R/vide",
                                                                                    "dossier R/z.sch",
                                                                                    "fin"};
        QTest::newRow("un fichier pris par deux motifs")
            << "b.*;*.sch" << false << 0 << false
            << QStringList{"début",           "fichier R/b.sch",  "fichier R/.cache.sch",
                           "fichier R/b.sch", "dossier R/.cache", "dossier R/sous",
                           "dossier R/vide",  "dossier R/z.sch",  "fin"};
        QTest::newRow("*.* prend tout nom, casse ignorée") << "*.*;*.TXT" << false << 0 << false
                                                           << QStringList{"début",
                                                                          "fichier R/.cache.sch",
                                                                          "fichier R/a.gdl",
                                                                          "fichier R/b.sch",
                                                                          "fichier R/Notes.txt",
                                                                          "fichier R/sansextension",
                                                                          "fichier R/Notes.txt",
                                                                          "dossier R/.cache",
                                                                          "dossier R/sous",
                                                                          "dossier R/vide",
                                                                          "dossier R/z.sch",
                                                                          "fin"};
    }
    void ordre_des_evenements()
    {
        QFETCH(QString, filtre);
        QFETCH(bool, sousDossier);
        QFETCH(int, maxPenetration);
        QFETCH(bool, separateurFinal);
        QFETCH(QStringList, attendu);
        TScruteDossier s;
        s.Dossier = m_racine + (separateurFinal ? QStringLiteral("/") : QString());
        s.Filtre = filtre;
        s.SousDossier = sousDossier;
        s.MaxPenetration = maxPenetration;
        QCOMPARE(journal(s), attendu);
    }

    void sans_onfichier_aucun_fichier_n_est_signale()
    {
        TScruteDossier s;
        s.Dossier = m_racine;
        s.Filtre = QStringLiteral("*.sch");
        s.SousDossier = false;
        s.OnFichier = nullptr;
        QStringList lignes;
        s.OnDossier = [&](QObject *, const QString &nom) { lignes << nom; };
        s.Execute();
        QCOMPARE(lignes.size(), 4);
        QVERIFY(lignes.first().endsWith(QStringLiteral("/.cache")));
    }

    void oncreate_n_est_jamais_appele()
    {
        bool appele = false;
        TScruteDossier s;
        s.OnCreate = [&](QObject *) { appele = true; };
        s.Dossier = m_racine;
        s.Execute();
        QVERIFY(!appele);
    }

    void un_dossier_absent_ne_donne_que_debut_et_fin()
    {
        TScruteDossier s;
        s.Dossier = m_racine + QStringLiteral("/absent");
        QCOMPARE(journal(s), (QStringList{"début", "fin"}));
    }

    void les_evenements_en_attente_passent_pendant_le_parcours()
    {
        TScruteDossier s;
        s.Dossier = m_racine;
        s.Filtre = QStringLiteral("*.sch");
        QStringList lignes;
        s.OnExecute = [&](QObject *) { QTimer::singleShot(0, [&] { lignes << QStringLiteral("minuterie"); }); };
        s.OnFichier = [&](QObject *, const QString &nom) { lignes << QFileInfo(nom).fileName(); };
        s.OnFinExecute = [&](QObject *) { lignes << QStringLiteral("fin"); };
        s.Execute();
        // The pending timer runs before the first file is reported.
        QCOMPARE(lignes.mid(0, 2), (QStringList{"minuterie", ".cache.sch"}));
        QCOMPARE(lignes.last(), QStringLiteral("fin"));
    }
};

QTEST_GUILESS_MAIN(TestScrute)
#include "test_scrute.moc"
