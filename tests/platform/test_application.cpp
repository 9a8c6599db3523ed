/*
 * Qt Test suite for the Application layer, run inside a real Application built in main so that
 * every slot sees what its constructor sets up. One group of tests checks that an ErreurPlateforme
 * thrown from a clicked slot or a queued call becomes exactly one error dialog, recorded by
 * DialoguesScript, while event processing goes on. Other tests cover the tooltip delay and
 * duration setters as seen through the style and QToolTip, and the French texts that Qt's own
 * dialogs show. The last ones check the substitution of window font names and the variable
 * PreparerEnvironnement sets. No test installs translators or substitutions itself, so those
 * checks depend on Application's setup.
 */
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/ErreurPlateforme.h"

#include <QAbstractItemView>
#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <unistd.h>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void erreurMontreeEtLeProgrammeContinue()
    {
        // While script lives, each dialog is recorded in its journal rather than waited on, and
        // the checks below read the text, type, title and buttons of each entry.
        DialoguesScript script;
        QPushButton bouton(QStringLiteral("Ouvrir"));
        bouton.resize(80, 30);
        int clics = 0;
        // The throw happens only on the first click, so the second click shows that the slot still
        // runs afterwards and that no further dialog is added.
        connect(&bouton, &QPushButton::clicked, [&clics] {
            ++clics;
            if (clics == 1)
                throw ErreurPlateforme(QStringLiteral("Impossible de lire l'image \"plan.bmp\"."));
        });
        bouton.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bouton));
        // The exception leaves through Qt's event dispatch; one click counted and one journal
        // entry show it was caught there and reported, not left to end the program.
        QTest::mouseClick(&bouton, Qt::LeftButton);
        QCOMPARE(clics, 1);
        QCOMPARE(script.Journal().size(), 1);
        const auto e = script.Dernier();
        QCOMPARE(e.texte, QStringLiteral("Impossible de lire l'image \"plan.bmp\"."));
        QCOMPARE(e.type, mtError);
        // The dialog's title is the application's name, not a text given by the thrower.
        QCOMPARE(e.titre, QCoreApplication::applicationName());
        QCOMPARE(e.boutons, QStringList{"OK"});
        // The button is not left pressed and the next click is handled normally.
        QVERIFY(!bouton.isDown());
        QTest::mouseClick(&bouton, Qt::LeftButton);
        QCOMPARE(clics, 2);
        // Still one entry: the second, non-throwing click raised no dialog.
        QCOMPARE(script.Journal().size(), 1);
    }

    void erreurDansUnAppelDiffere()
    {
        DialoguesScript script;
        // Two queued calls are handled in posting order by the same TraiterMessages; suite being
        // true shows that the throw in the first did not stop the second.
        QMetaObject::invokeMethod(
            qApp, [] { throw ErreurPlateforme(QStringLiteral("Le fichier ne peut pas être écrit.")); },
            Qt::QueuedConnection);
        bool suite = false;
        QMetaObject::invokeMethod(
            qApp, [&suite] { suite = true; }, Qt::QueuedConnection);
        Application::TraiterMessages();
        QCOMPARE(script.Textes(), QStringList{"Le fichier ne peut pas être écrit."});
        QVERIFY(suite);
    }

    void traiterMessages()
    {
        bool fait = false;
        QMetaObject::invokeMethod(
            qApp, [&fait] { fait = true; }, Qt::QueuedConnection);
        // A queued call runs only when events are processed, so the flag is still false here.
        QVERIFY(!fait);
        Application::TraiterMessages();
        QVERIFY(fait);
    }

    void delaiDesBulles()
    {
        // The value must reach the style's wake-up delay hint as well as HintPause; checking both
        // 0 and 250 rules out a fixed value passing by chance.
        Application::SetHintPause(0);
        QCOMPARE(Application::HintPause(), 0);
        QCOMPARE(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
        Application::SetHintPause(250);
        QCOMPARE(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
    }

    void dureeDesBulles_data()
    {
        QTest::addColumn<int>("duree");
        QTest::addColumn<bool>("visible");
        // A duration of zero means the tooltip is not shown at all, not shown and hidden at once.
        QTest::newRow("trois secondes") << 3000 << true;
        QTest::newRow("zéro") << 0 << false;
    }
    void dureeDesBulles()
    {
        QFETCH(int, duree);
        QFETCH(bool, visible);
        Application::SetHintHidePause(duree);
        QCOMPARE(Application::HintHidePause(), duree);
        QLabel dessin(QStringLiteral("dessin"));
        dessin.resize(200, 100);
        // The tooltip is set with a carriage return between its lines; the shown text is expected
        // with a line feed, so the conversion is checked too.
        dessin.setToolTip(QStringLiteral("Repère : 1\rNombre : 2"));
        dessin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dessin));
        // Hides any tooltip left by an earlier row, which would otherwise make isVisible true
        // whatever this row does.
        QToolTip::hideText();
        // The help event is sent directly, skipping the wake-up delay, so visibility depends only
        // on the hide pause under test.
        QHelpEvent demande(QEvent::ToolTip, QPoint(10, 10), dessin.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&dessin, &demande);
        QCOMPARE(QToolTip::isVisible(), visible);
        if (visible)
            QCOMPARE(QToolTip::text(), QStringLiteral("Repère : 1\nNombre : 2"));
        QToolTip::hideText();
    }

    void bulleMontreeAussitot()
    {
        // A long hide pause keeps the bubble up long enough for the checks that follow the call.
        Application::SetHintHidePause(3000);
        QLabel dessin(QStringLiteral("dessin"));
        dessin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dessin));
        // With an empty tooltip, MontrerBulle must show nothing.
        dessin.setToolTip(QString());
        // The check comes straight after the call with no waiting, so the bubble has to appear at
        // once.
        Application::MontrerBulle(&dessin, dessin.mapToGlobal(QPoint(5, 5)));
        QVERIFY(!QToolTip::isVisible());
        dessin.setToolTip(QStringLiteral("Désignation : axe"));
        Application::MontrerBulle(&dessin, dessin.mapToGlobal(QPoint(5, 5)));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Désignation : axe"));
        QToolTip::hideText();
    }

    void textesFrancaisDesDialoguesDeQt_data()
    {
        QTest::addColumn<QString>("contexte");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("francais");
        QTest::newRow("remplacer") << "QFileDialog"
                                   << "%1 already exists.\nDo you want to replace it?"
                                   << "%1 existe déjà.\nVoulez-vous le remplacer ?";
        QTest::newRow("nom du fichier") << "QFileDialog"
                                        << "File &name:"
                                        << "&Nom du fichier :";
        QTest::newRow("couleurs personnalisées") << "QColorDialog"
                                                 << "&Custom colors"
                                                 << "Couleurs &personnalisées";
        // A text with no translation comes back unchanged.
        QTest::newRow("inconnu") << "QFileDialog"
                                 << "Nothing like this"
                                 << "Nothing like this";
    }
    void textesFrancaisDesDialoguesDeQt()
    {
        QFETCH(QString, contexte);
        QFETCH(QString, source);
        QFETCH(QString, francais);
        // translate takes C strings, so both context and source are passed as UTF-8.
        QCOMPARE(QCoreApplication::translate(contexte.toUtf8().constData(), source.toUtf8().constData()), francais);
    }

    // Every text that the file and colour dialogs show, offscreen: none is
    // left in English.
    void dialoguesDeQtSansAnglais_data()
    {
        QTest::addColumn<QString>("dialogue");
        QTest::newRow("ouverture") << "ouverture";
        QTest::newRow("enregistrement") << "enregistrement";
        QTest::newRow("couleur") << "couleur";
    }
    void dialoguesDeQtSansAnglais()
    {
        QFETCH(QString, dialogue);
        // Owns whichever dialog is built below, so it is deleted even when a QVERIFY returns
        // early.
        std::unique_ptr<QDialog> boite;
        if (dialogue == QLatin1String("couleur")) {
            auto *c = new QColorDialog;
            // Forces Qt's widget dialog, whose child widgets and texts can be walked; a native
            // dialog would expose none.
            c->setOption(QColorDialog::DontUseNativeDialog);
            boite.reset(c);
        } else {
            auto *f = new QFileDialog(nullptr, QString(), QDir::tempPath());
            f->setOption(QFileDialog::DontUseNativeDialog);
            f->setAcceptMode(dialogue == QLatin1String("ouverture") ? QFileDialog::AcceptOpen
                                                                    : QFileDialog::AcceptSave);
            boite.reset(f);
        }
        boite->show();
        QVERIFY(QTest::qWaitForWindowExposed(boite.get()));
        // Gathers every visible text: window title, tooltips, label and button texts, line-edit
        // placeholders, column headers of item views, and the texts and tooltips of actions.
        QStringList textes{boite->windowTitle()};
        for (QWidget *w : boite->findChildren<QWidget *>()) {
            textes << w->toolTip();
            if (auto *l = qobject_cast<QLabel *>(w))
                textes << l->text();
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                textes << b->text();
            if (auto *e = qobject_cast<QLineEdit *>(w))
                textes << e->placeholderText();
            if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
                if (QAbstractItemModel *m = v->model())
                    for (int i = 0; i < m->columnCount(); ++i)
                        textes << m->headerData(i, Qt::Horizontal).toString();
            }
            for (QAction *a : w->actions())
                textes << a->text() << a->toolTip();
        }
        // Words of Qt's English texts in these dialogs (not French as well).
        static const QRegularExpression anglais(QStringLiteral(
            "\\b(Look|File|Files|Open|Save|Cancel|Back|Forward|Parent|Create|New|Folder|Directory|Rename|Delete|"
            "Show|hidden|List|Detail|View|Name|Size|Date|Modified|Computer|Select|Colou?rs?|Hue|Red|"
            "Green|Blue|Alpha|channel|Basic|Custom|Add|Pick|Screen|Recent|Places|Drive|Unknown|of)\\b"
            "|\\S:$")); // French puts a space before a colon
        for (QString t : std::as_const(textes)) {
            // Mnemonic markers are removed first, so an English word split by one is still caught;
            // for example "File &name:" becomes "File name:", which matches on "File" and on the
            // colon without a space.
            t.remove(QLatin1Char('&'));
            QVERIFY2(!anglais.match(t).hasMatch(), qPrintable(QStringLiteral("left in English: ") + t));
        }
        // Guards against a walk that found almost nothing, which would let the loop above pass
        // without testing anything.
        QVERIFY(textes.size() > 10);
    }

    void boutonsStandardEnFrancais()
    {
        QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
        // OK is expected to stay the same in French.
        QCOMPARE(boutons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    }

    // The fonts the windows name, which Linux has not, are drawn in DejaVu.
    void policesDeWindowsRemplacees_data()
    {
        QTest::addColumn<QString>("nommee");
        QTest::addColumn<QString>("dessinee");
        QTest::newRow("Tahoma") << "Tahoma"
                                << "DejaVu Sans Condensed";
        // A lower-case row checks that the substitution ignores the case of the name given.
        QTest::newRow("tahoma") << "tahoma"
                                << "DejaVu Sans Condensed";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "DejaVu Sans Condensed";
        QTest::newRow("Verdana") << "Verdana"
                                 << "DejaVu Sans";
    }
    void policesDeWindowsRemplacees()
    {
        QFETCH(QString, nommee);
        QFETCH(QString, dessinee);
        // Compared in lower case because the family returned by substitute may differ from the
        // expected one only in case.
        QCOMPARE(QFont::substitute(nommee).toLower(), dessinee.toLower());
        QFont police(nommee, 8);
        // QFontInfo reports the family actually resolved for drawing, not the one requested.
        QCOMPARE(QFontInfo(police).family(), dessinee);
        // Tahoma's caption width, not DejaVu Sans' (about a sixth wider).
        if (dessinee == QLatin1String("DejaVu Sans Condensed")) {
            const QString texte = QStringLiteral("Résolution du système hyperstatique");
            const double large = QFontMetricsF(QFont(QStringLiteral("DejaVu Sans"), 8)).horizontalAdvance(texte);
            // The condensed substitute must draw the same caption in less than 95% of the regular
            // family's width at the same size.
            QVERIFY(QFontMetricsF(police).horizontalAdvance(texte) < 0.95 * large);
        }
    }

    void environnementDuNavigateur()
    {
        // Cleared first, so the check sees only what PreparerEnvironnement sets.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        Application::PreparerEnvironnement();
        // The variable must be exactly "1" when the effective user is root, and must not be when
        // the user is anyone else.
        QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX") == "1", geteuid() == 0);
    }
};

int main(int argc, char **argv)
{
    // Built before the test object and kept alive for the whole of qExec, so every test runs under
    // it.
    Application application(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
