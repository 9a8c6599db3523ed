// The about box of both programs.
#include "commun/demarrage/About.h"

#include "platform/Application.h"
#include "platform/TImage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void legendes_data()
    {
        QTest::addColumn<bool>("parDefaut");
        QTest::addColumn<QString>("logiciel");
        QTest::addColumn<QString>("version");
        QTest::newRow("Kinovel") << true << "Kinovel"
                                 << "3.5.1";
        QTest::newRow("Jointara") << false << "Jointara"
                                  << "2.3";
    }

    void legendes()
    {
        QFETCH(bool, parDefaut);
        QFETCH(QString, logiciel);
        QFETCH(QString, version);
        const std::unique_ptr<TAboutBox> box(parDefaut ? new TAboutBox() : new TAboutBox(nullptr, logiciel, version));
        QCOMPARE(box->windowTitle(), QStringLiteral("A propos"));
        QCOMPARE(box->size(), QSize(313, 217));
        const QList<QPair<QLabel *, QLabel *>> lignes{{box->LabelProduit, box->ProductName},
                                                      {box->LabelLogiciel, box->Logiciel},
                                                      {box->LabelVersion, box->Version},
                                                      {box->LabelAuteur, box->Auteur}};
        QStringList textes;
        for (const auto &[legende, valeur] : lignes) {
            textes << legende->text() << valeur->text();
            QVERIFY(legende->font().bold());
            QCOMPARE(legende->font().family(), QStringLiteral("Verdana"));
            // The value stands beside its caption.
            QCOMPARE(valeur->y(), legende->y());
            QVERIFY(valeur->x() >= legende->geometry().right());
        }
        QCOMPARE(textes.mid(0, 7),
                 (QStringList{"Produit", "Orbanel", "Logiciel", logiciel, "Version", version, "Auteur"}));
        QVERIFY(!box->Auteur->text().isEmpty());
        // Each value on one line, inside the panel, clear of the logo: the
        // author line ("Équipe Orbanel") as well.
        for (const auto &[legende, valeur] : lignes)
            for (QLabel *l : {legende, valeur}) {
                QVERIFY2(!l->wordWrap(), qPrintable(l->text()));
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
                QVERIFY2(box->Panel->contentsRect().contains(l->geometry()), qPrintable(l->text()));
                QVERIFY(l->x() > box->ProgramIcon->geometry().right());
            }
        QCOMPARE(box->ProgramIcon->size(), QSize(121, 97));
        QCOMPARE(box->OKButton->text(), QStringLiteral("OK"));
        QVERIFY(box->OKButton->isDefault());
    }

    // The logo's corners, round its rounded tile, are the dialog's own face: no
    // white square shows on the grey box.
    void logo_sans_coins_blancs_data() { legendes_data(); }
    void logo_sans_coins_blancs()
    {
        QFETCH(bool, parDefaut);
        QFETCH(QString, logiciel);
        QFETCH(QString, version);
        const std::unique_ptr<TAboutBox> box(parDefaut ? new TAboutBox() : new TAboutBox(nullptr, logiciel, version));
        QVERIFY(!box->ProgramIcon->Picture().isNull());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QImage vue = box->grab().toImage();
        const QColor face = box->palette().color(QPalette::Window);
        const QRect logo = box->ProgramIcon->DestRect().translated(box->ProgramIcon->mapTo(box.get(), QPoint(0, 0)));
        QVERIFY(logo.width() > 0 && logo.height() > 0);
        // Beside the logo, the panel shows the face.
        QCOMPARE(vue.pixelColor(logo.left() - 2, logo.center().y()), face);
        for (const QPoint coin : {logo.topLeft(), logo.topRight(), logo.bottomLeft(), logo.bottomRight()}) {
            const QColor c = vue.pixelColor(coin);
            // The JPEG's rounding, no more.
            const int ecart = std::max(
                {std::abs(c.red() - face.red()), std::abs(c.green() - face.green()), std::abs(c.blue() - face.blue())});
            QVERIFY2(ecart <= 6, qPrintable(QStringLiteral("%1 au coin %2, %3 : %4 au lieu de %5")
                                                .arg(logiciel)
                                                .arg(coin.x())
                                                .arg(coin.y())
                                                .arg(c.name(), face.name())));
        }
    }

    // A dialog's title bar: a close box and no minimise or maximise buttons,
    // the flags being the box's own (Qt adds its defaults to a window that
    // does not customise them).
    void barreDeDialogue()
    {
        TAboutBox box;
        const Qt::WindowFlags f = box.windowFlags();
        QCOMPARE(f & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(f & Qt::CustomizeWindowHint);
        QVERIFY(f & Qt::WindowTitleHint);
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void okFerme()
    {
        TAboutBox box;
        QSignalSpy fin(&box, &QDialog::finished);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
        QCOMPARE(fin.count(), 1);
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QVERIFY(!box.isVisible());
    }
};

// With the programs' application, whose font substitutions give the captions
// the widths the pupil sees.
int main(int argc, char **argv)
{
    Application application(argc, argv);
    TestAbout test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_about.moc"
