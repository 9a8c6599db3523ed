#include "commun/FPfichier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QTemporaryDir *racine = nullptr;

void ecrire(const QString &chemin)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write("[MECANISME]\r\nNbrCe=2\r\n");
}

} // namespace

class TestFPfichier : public QObject
{
    Q_OBJECT
private slots:
    void effacer_va_a_la_corbeille_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("contenu"); // below the deleted path; empty for a file
        QTest::newRow("fichier") << QStringLiteral("sauvegarde automatique.gdl") << QString();
        QTest::newRow("dossier et son contenu") << QStringLiteral("graphe_des_liaisons") << QStringLiteral("/1.bmp");
    }
    void effacer_va_a_la_corbeille()
    {
        QFETCH(QString, nom);
        QFETCH(QString, contenu);
        const QString chemin = racine->filePath(QStringLiteral("exercice/") + nom);
        ecrire(chemin + contenu);
        QVERIFY(EffacerRepertoire(chemin));
        QVERIFY(!QFileInfo::exists(chemin));
        // Still there to be restored.
        QVERIFY(QFileInfo::exists(racine->filePath(QStringLiteral("data/Trash/files/")) + nom + contenu));
    }

    void effacer_un_chemin_absent_donne_faux()
    {
        QVERIFY(!EffacerRepertoire(racine->filePath(QStringLiteral("exercice/absent.gdl"))));
    }

    void repertoire_special_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("5 : documents") << 5 << racine->filePath(QStringLiteral("home/Documents"));
        QTest::newRow("autre numéro : vide") << 0 << QString();
    }
    void repertoire_special()
    {
        QFETCH(int, numero);
        QFETCH(QString, attendu);
        QString chemin = QStringLiteral("avant");
        RepertoireSpecial(numero, chemin);
        QCOMPARE(chemin, attendu);
    }

    // A fresh account: the documents folder does not exist until a save dialog
    // asks for it; it is then made, so that the dialog can start there.
    void repertoire_special_cree_les_documents()
    {
        const QString documents = racine->filePath(QStringLiteral("home/Documents"));
        QDir(documents).removeRecursively();
        QVERIFY(!QFileInfo::exists(documents));
        QString chemin;
        RepertoireSpecial(5, chemin);
        QCOMPARE(chemin, documents);
        QVERIFY(QFileInfo(documents).isDir());
        // Asked again, the same folder, whatever it holds.
        ecrire(documents + QStringLiteral("/graphe.gdl"));
        RepertoireSpecial(5, chemin);
        QCOMPARE(chemin, documents);
        QVERIFY(QFileInfo::exists(documents + QStringLiteral("/graphe.gdl")));
    }

    // A documents folder that cannot be made (a file stands in its way): the
    // home folder, which exists, rather than a folder that does not.
    void repertoire_special_impossible_a_creer()
    {
        ecrire(racine->filePath(QStringLiteral("home/fichier")));
        const QString reglages = racine->filePath(QStringLiteral("config/user-dirs.dirs"));
        QDir().mkpath(racine->filePath(QStringLiteral("config")));
        {
            QFile f(reglages);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("XDG_DOCUMENTS_DIR=\"$HOME/fichier/Documents\"\n");
        }
        QString chemin;
        RepertoireSpecial(5, chemin);
        QFile::remove(reglages);
        QCOMPARE(chemin, QDir::homePath());
        QVERIFY(QFileInfo(chemin).isDir());
    }
};

int main(int argc, char **argv)
{
    // The user's folders of this test lie in a temporary folder.
    QTemporaryDir dossier;
    racine = &dossier;
    qputenv("HOME", dossier.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_HOME", dossier.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    QDir().mkpath(dossier.filePath(QStringLiteral("home")));
    QCoreApplication app(argc, argv);
    TestFPfichier test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fpfichier.moc"
