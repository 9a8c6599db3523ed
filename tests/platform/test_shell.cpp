#include "platform/Shell.h"
#include "tests/support/BureauTemoin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdio>

namespace {

// Every folder of the user that the tests could touch lies in here.
QTemporaryDir *racine = nullptr;

void ecrire(const QString &chemin, const QByteArray &contenu)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenu);
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void les_dossiers_de_l_utilisateur_sont_ceux_du_test()
    {
        QCOMPARE(DossierDocuments(), racine->filePath(QStringLiteral("home/Documents")));
    }

    void ouvrir_un_document_ou_une_adresse_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QList<QUrl>>("attendues");
        const QString pdf = racine->filePath(QStringLiteral("plan é.pdf"));
        QTest::newRow("fichier local") << pdf << QList<QUrl>{QUrl::fromLocalFile(pdf)};
        QTest::newRow("adresse") << QStringLiteral("https://www.orbanel.fr/kinovel")
                                 << QList<QUrl>{QUrl(QStringLiteral("https://www.orbanel.fr/kinovel"))};
        QTest::newRow("nom avec deux-points")
            << racine->filePath(QStringLiteral("a:b.pdf"))
            << QList<QUrl>{QUrl::fromLocalFile(racine->filePath(QStringLiteral("a:b.pdf")))};
        QTest::newRow("vide : rien") << QString() << QList<QUrl>{};
    }
    void ouvrir_un_document_ou_une_adresse()
    {
        QFETCH(QString, texte);
        QFETCH(QList<QUrl>, attendues);
        const support::BureauTemoin bureau;
        OuvrirDocument(texte);
        QCOMPARE(bureau.adresses, attendues);
    }

    void demarrer_un_programme_par_son_chemin()
    {
        const QString dossier = racine->filePath(QStringLiteral("Jointara dir"));
        const QString programme = dossier + QStringLiteral("/Jointara");
        // Writes the folder it runs in, so the test sees that it ran and where.
        ecrire(programme, "#!/bin/sh\npwd > \"$0.lance\"\n");
        QFile::setPermissions(programme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(DemarrerProgramme(programme));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(programme + QStringLiteral(".lance")).size() > 0, 30000);
        QFile lance(programme + QStringLiteral(".lance"));
        QVERIFY(lance.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(lance.readAll()).trimmed(), dossier);
    }

    void demarrer_un_programme_absent_donne_faux()
    {
        QVERIFY(!DemarrerProgramme(racine->filePath(QStringLiteral("Jointara/absent"))));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dossier;
    racine = &dossier;
    qputenv("HOME", dossier.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_HOME", dossier.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", dossier.filePath(QStringLiteral("run")).toUtf8());
    QDir().mkpath(dossier.filePath(QStringLiteral("home")));
    QDir().mkpath(dossier.filePath(QStringLiteral("run")));
    QFile::setPermissions(dossier.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QApplication app(argc, argv);
    TestShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell.moc"
