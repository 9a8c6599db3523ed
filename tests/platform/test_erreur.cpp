#include "platform/ErreurPlateforme.h"
#include <QTest>

class TestErreur : public QObject
{
    Q_OBJECT
private slots:
    void garde_le_message()
    {
        const ErreurPlateforme e(QStringLiteral("Le fichier « é » est introuvable"));
        QCOMPARE(e.message(), QStringLiteral("Le fichier « é » est introuvable"));
        QCOMPARE(QString::fromUtf8(e.what()), e.message());
    }
};

QTEST_APPLESS_MAIN(TestErreur)
#include "test_erreur.moc"
