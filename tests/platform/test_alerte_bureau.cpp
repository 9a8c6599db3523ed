// The desktop alert: what it shows, its fading and display time, dragging,
// closing, freeing itself, and where it stands on the screen.
#include "platform/AlerteBureau.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// An alert as the colouring window's check makes it, with short times.
TAlerteBureau *nouvelleAlerte(QWidget *owner, int affichage = 200)
{
    auto *a = new TAlerteBureau(owner);
    a->AutoFree = true;
    a->Options = daoCanMove | daoCanMoveAnywhere | daoCanClose;
    a->StyleOptions.DisplayDuration = affichage;
    a->StyleOptions.FadeInDuration = 50;
    a->StyleOptions.FadeOutDuration = 50;
    a->StyleOptions.FadeSteps = 5;
    a->Location.Width = 300;
    a->Location.Height = 100;
    a->HeaderText = QStringLiteral("Tentative de validation : 1");
    a->MessageText = QStringLiteral("Pièces trouvées : 2-4\r\rPar rapport à la dernière validation,\r"
                                    "nouvelles pièces trouvées : 2-4");
    return a;
}

} // namespace

class TestAlerteBureau : public QObject
{
    Q_OBJECT

private slots:
    void montreEnteteEtMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("pieces") << QStringLiteral("Pièces trouvées : 2-4\r\rPar rapport à la dernière validation,\r"
                                                  "nouvelles pièces trouvées : 2-4")
                                << QStringLiteral("Pièces trouvées : 2-4\n\nPar rapport à la dernière validation,\n"
                                                  "nouvelles pièces trouvées : 2-4");
        // The longest report of a check, which wraps.
        QTest::newRow("classes, rien de nouveau")
            << QStringLiteral("Classes d'équivalences trouvées : 1-2-3\r\rPar rapport à la dernière validation,\r"
                              "aucune nouvelle classe d'équivalence n'a été trouvé.")
            << QStringLiteral("Classes d'équivalences trouvées : 1-2-3\n\nPar rapport à la dernière validation,\n"
                              "aucune nouvelle classe d'équivalence n'a été trouvé.");
        // Eleven parts of twelve found at once: five lines.
        QTest::newRow("onze pieces nouvelles")
            << QStringLiteral("Pièces trouvées : 2-3-4-5-6-7-8-9-10-11-12\r\rPar rapport à la dernière validation,\r"
                              "nouvelles pièces trouvées : 2-3-4-5-6-7-8-9-10-11-12")
            << QStringLiteral("Pièces trouvées : 2-3-4-5-6-7-8-9-10-11-12\n\nPar rapport à la dernière validation,\n"
                              "nouvelles pièces trouvées : 2-3-4-5-6-7-8-9-10-11-12");
        QTest::newRow("classes nouvelles")
            << QStringLiteral("Classes d'équivalences trouvées : 2-3-4\r\rPar rapport à la dernière validation,\r"
                              "nouvelles classes d'équivalences trouvées : 2-3-4")
            << QStringLiteral("Classes d'équivalences trouvées : 2-3-4\n\nPar rapport à la dernière validation,\n"
                              "nouvelles classes d'équivalences trouvées : 2-3-4");
    }
    void montreEnteteEtMessage()
    {
        QFETCH(QString, message);
        QFETCH(QString, affiche);
        QWidget fenetre;
        QPointer<TAlerteBureau> a = nouvelleAlerte(&fenetre, 5000);
        a->MessageText = message;
        a->Execute();
        QVERIFY(a->isVisible());
        QCOMPARE(a->size(), QSize(300, 100));
        QCOMPARE(a->Entete()->text(), QStringLiteral("Tentative de validation : 1"));
        QVERIFY(a->Entete()->isVisible());
        // The "\r" of the message are new lines on the screen.
        QCOMPARE(a->Message()->text(), affiche);
        QVERIFY(a->Message()->isVisible());
        QVERIFY(a->BoutonFermer()->isVisible());
        // The report fits in the alert, clear of its edges.
        const QRect zone = a->Message()->geometry();
        QVERIFY(a->rect().adjusted(4, 4, -4, -4).contains(zone));
        QVERIFY(a->Message()->heightForWidth(zone.width()) <= zone.height());
        const QRect texte = a->Message()->fontMetrics().boundingRect(
            QRect(0, 0, zone.width(), 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, affiche);
        QVERIFY2(texte.width() <= zone.width() && texte.height() <= zone.height(),
                 qPrintable(QStringLiteral("the text takes %1 x %2 of %3 x %4")
                                .arg(texte.width())
                                .arg(texte.height())
                                .arg(zone.width())
                                .arg(zone.height())));
        const QRect entete = a->Entete()->fontMetrics().boundingRect(a->Entete()->text());
        QVERIFY(entete.width() <= a->Entete()->width() && entete.height() <= a->Entete()->height());
        // The texts stand inside the alert, the header above the message.
        QVERIFY(a->rect().contains(a->Entete()->geometry()));
        QVERIFY(a->Entete()->geometry().bottom() < zone.top());
        delete a.data();
    }

    void fonduPuisAffichagePuisLiberation()
    {
        QWidget fenetre;
        QPointer<TAlerteBureau> a = nouvelleAlerte(&fenetre, 300);
        QSignalSpy fermeture(a.data(), &TAlerteBureau::OnClose);
        QElapsedTimer chrono;
        chrono.start();
        a->Execute();
        // It starts transparent and grows opaque step by step.
        QCOMPARE(a->PhaseActuelle(), TAlerteBureau::Apparition);
        QVERIFY(a->Opacite() < 0.01);
        QList<qreal> niveaux;
        while (a && a->PhaseActuelle() == TAlerteBureau::Apparition && chrono.elapsed() < 5000) {
            QTest::qWait(1);
            if (a && (niveaux.isEmpty() || niveaux.last() != a->Opacite()))
                niveaux << a->Opacite();
        }
        QVERIFY(a);
        QCOMPARE(a->PhaseActuelle(), TAlerteBureau::Affichage);
        QVERIFY2(niveaux.size() >= 3, "the fade goes by several steps");
        for (int i = 1; i < niveaux.size(); ++i)
            QVERIFY(niveaux.at(i) > niveaux.at(i - 1));
        QCOMPARE(a->Opacite(), 1.0);
        // Fully shown for its display time, then it fades out, closes and frees itself.
        QTRY_COMPARE_WITH_TIMEOUT(a.isNull() || a->PhaseActuelle() == TAlerteBureau::Disparition, true, 5000);
        QVERIFY(chrono.elapsed() >= 300);
        QTRY_VERIFY_WITH_TIMEOUT(a.isNull(), 5000);
        QCOMPARE(fermeture.size(), 1);
        QVERIFY(chrono.elapsed() >= 300 + 50);
    }

    void sansAutoFreeResteAuProprietaire()
    {
        QWidget fenetre;
        QPointer<TAlerteBureau> a = nouvelleAlerte(&fenetre, 20);
        a->AutoFree = false;
        a->Execute();
        QTRY_VERIFY_WITH_TIMEOUT(!a->isVisible(), 5000);
        QTest::qWait(20);
        QVERIFY(a);
        // The owner frees it.
        delete a.data();
    }

    void fermerLaLibere()
    {
        QWidget fenetre;
        QPointer<TAlerteBureau> a = nouvelleAlerte(&fenetre, 60000);
        a->Execute();
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QTest::mouseClick(a->BoutonFermer(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(a.isNull(), 2000);
    }

    void sansDaoCanClosePasDeBoutonFermer()
    {
        QWidget fenetre;
        QPointer<TAlerteBureau> a = nouvelleAlerte(&fenetre, 60000);
        a->Options = daoCanMove;
        a->Execute();
        QVERIFY(!a->BoutonFermer()->isVisible());
        delete a.data();
    }

    void glisser_data()
    {
        QTest::addColumn<unsigned>("options");
        QTest::addColumn<QPoint>("prise");
        QTest::addColumn<bool>("bouge");
        const unsigned partout = daoCanMove | daoCanMoveAnywhere | daoCanClose;
        QTest::newRow("partout, par le message") << partout << QPoint(150, 70) << true;
        QTest::newRow("partout, par l'entete") << partout << QPoint(40, 10) << true;
        QTest::newRow("entete seule, par l'entete") << unsigned(daoCanMove) << QPoint(40, 10) << true;
        QTest::newRow("entete seule, par le message") << unsigned(daoCanMove) << QPoint(150, 70) << false;
        QTest::newRow("immobile") << unsigned(daoCanClose) << QPoint(40, 10) << false;
    }
    void glisser()
    {
        QFETCH(unsigned, options);
        QFETCH(QPoint, prise);
        QFETCH(bool, bouge);
        QWidget fenetre;
        QPointer<TAlerteBureau> a = nouvelleAlerte(&fenetre, 60000);
        a->Options = options;
        a->Execute();
        QVERIFY(QTest::qWaitForWindowExposed(a));
        const QPoint depart = a->pos();
        QTest::mousePress(a, Qt::LeftButton, {}, prise);
        // QTest's moves carry no button: send the drag as the window system would.
        QMouseEvent deplacement(QEvent::MouseMove, QPointF(prise + QPoint(-40, -30)),
                                QPointF(a->mapToGlobal(prise + QPoint(-40, -30))), Qt::NoButton, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(a, &deplacement);
        QTest::mouseRelease(a, Qt::LeftButton, {}, prise + QPoint(-40, -30));
        QCOMPARE(a->pos(), bouge ? depart + QPoint(-40, -30) : depart);
        // Dragging does not close it.
        QVERIFY(a && a->isVisible());
        delete a.data();
    }

    void position_data()
    {
        QTest::addColumn<int>("occupes");
        QTest::addColumn<QPoint>("position");
        // A 1280 × 1024 screen, alerts of 300 × 100: 9 fit in a column.
        QTest::newRow("premiere") << 0 << QPoint(1280 - 8 - 300, 1024 - 8 - 100);
        QTest::newRow("deuxieme au-dessus") << 1 << QPoint(972, 916 - 106);
        QTest::newRow("derniere de la colonne") << 8 << QPoint(972, 916 - 8 * 106);
        QTest::newRow("colonne pleine: en bas") << 9 << QPoint(972, 916);
    }
    void position()
    {
        QFETCH(int, occupes);
        QFETCH(QPoint, position);
        QCOMPARE(TAlerteBureau::Position(QRect(0, 0, 1280, 1024), QSize(300, 100), occupes), position);
    }

    void uneNouvelleAlerteVaAuDessusDeLaPrecedente()
    {
        QWidget fenetre;
        QPointer<TAlerteBureau> a = nouvelleAlerte(&fenetre, 60000);
        QPointer<TAlerteBureau> b = nouvelleAlerte(&fenetre, 60000);
        a->Execute();
        b->Execute();
        // The earlier alert stays shown.
        QVERIFY(a->isVisible());
        QCOMPARE(b->x(), a->x());
        QVERIFY(b->geometry().bottom() < a->geometry().top());
        // Once both are gone, the next one goes back to the corner.
        const QPoint coin = a->pos();
        a->close();
        b->close();
        QTRY_VERIFY(a.isNull() && b.isNull());
        QPointer<TAlerteBureau> c = nouvelleAlerte(&fenetre, 60000);
        c->Execute();
        QCOMPARE(c->pos(), coin);
        delete c.data();
    }

    void leProprietaireLibereSesAlertes()
    {
        auto *fenetre = new QWidget;
        QPointer<TAlerteBureau> a = nouvelleAlerte(fenetre, 60000);
        a->Execute();
        delete fenetre;
        QVERIFY(a.isNull());
    }
};

QTEST_MAIN(TestAlerteBureau)
#include "test_alerte_bureau.moc"
