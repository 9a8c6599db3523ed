/*
 * Tests the dialog layer in two modes. While a DialoguesScript object is alive, ShowMessage,
 * MessageDlg, InputBox and the Execute methods of TOpenDialog, TSaveDialog and TColorDialog open
 * no window: they take their answers from the script's queue and record each call in its journal.
 * Without a script the real Qt dialogs open, and surLeDialogue answers them with a polling timer.
 * Scripts nest, and the one constructed last is active until it is destroyed. The pure helpers are
 * tested directly: line breaks, non-breaking spaces before French punctuation, filter parsing and
 * default extensions.
 */
#include "platform/Dialogues.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Needed so that TMsgDlgType can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TMsgDlgType)

namespace {

// Runs `action` on the first modal dialog that opens (the real one, no script).
void surLeDialogue(std::function<void(QWidget *)> action)
{
    // The timer must be started before the call that opens the dialog, because that call blocks
    // until the dialog closes; it then fires inside the dialog's own event loop. It has no parent,
    // checks every 10 ms, and stops at the first modal widget it finds, so the action runs once.
    auto *minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            minuterie->stop();
            // deleteLater rather than delete, because this runs inside the timer's own timeout
            // signal.
            minuterie->deleteLater();
            action(modal);
        }
    });
    minuterie->start();
}

// Compares each caption with its '&' mnemonic markers removed, so "&Oui" matches "Oui"; returns
// the first match, or nullptr when no button has that caption.
QPushButton *boutonDeLegende(QWidget *dialogue, const QString &legende)
{
    for (QPushButton *b : dialogue->findChildren<QPushButton *>())
        if (b->text().remove(QLatin1Char('&')) == legende)
            return b;
    return nullptr;
}

} // namespace

class TestDialogues : public QObject
{
    Q_OBJECT

private slots:
    // Without a script or a type title, boxes are titled with this name, as the Message and
    // mtCustom rows below expect.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Kinovel")); }

    void texteAffiche_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("sans saut") << "Il n'y a pas de liaison."
                                   << "Il n'y a pas de liaison.";
        // A lone \r and a \r\n pair both become \n, so "a\r\rb" keeps its empty line as "a\n\nb".
        QTest::newRow("un saut") << "a\rb"
                                 << "a\nb";
        QTest::newRow("ligne vide") << "a\r\rb"
                                    << "a\n\nb";
        QTest::newRow("fin de ligne windows") << "a\r\nb"
                                              << "a\nb";
        QTest::newRow("vide") << ""
                              << "";
    }
    void texteAffiche()
    {
        QFETCH(QString, texte);
        QFETCH(QString, affiche);
        QCOMPARE(Dialogues::TexteAffiche(texte), affiche);
    }

    // French punctuation keeps its sign with the word before it (and « with the
    // word after): the spaces become non-breaking in the box, not in the journal.
    void texteDeMessage_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("montre");
        // nb is U+00A0; every plain space touching the sign is replaced, so "Quoi  ?" gets two of
        // them, while a sign with no space before it or at the very start is left alone.
        const QString nb(QChar(0x00A0));
        QTest::newRow("question") << "avec la trame de fond ?"
                                  << "avec la trame de fond" + nb + "?";
        QTest::newRow("exclamation et saut") << "différente !\rSuite"
                                             << "différente" + nb + "!\nSuite";
        QTest::newRow("deux-points et point-virgule") << "Hyperstatisme plane : 2 ; fin"
                                                      << "Hyperstatisme plane" + nb + ": 2" + nb + "; fin";
        QTest::newRow("guillemets") << "Fichier « a.gdl », section"
                                    << "Fichier «" + nb + "a.gdl" + nb + "», section";
        QTest::newRow("deux espaces") << "Quoi  ?"
                                      << "Quoi" + nb + nb + "?";
        QTest::newRow("sans espace, rien d'ajouté") << "http://x.fr?a=1"
                                                    << "http://x.fr?a=1";
        QTest::newRow("signe en tête") << "? seul"
                                       << "? seul";
        QTest::newRow("sans ponctuation") << "a\r\rb"
                                          << "a\n\nb";
    }
    void texteDeMessage()
    {
        QFETCH(QString, texte);
        QFETCH(QString, montre);
        QCOMPARE(Dialogues::TexteDeMessage(texte), montre);
    }

    void showMessageNoteTitreEtTexte()
    {
        DialoguesScript script;
        script.Texte(QStringLiteral("pour plus tard"));
        ShowMessage(QStringLiteral("Cette couleur est déjà utilisée."));
        // The one-button box is still journalled, with the application name as title and the
        // single caption "OK".
        QCOMPARE(script.Journal().size(), 1);
        const auto e = script.Dernier();
        QCOMPARE(e.genre, DialoguesScript::Message);
        QCOMPARE(e.titre, QStringLiteral("Kinovel"));
        QCOMPARE(e.texte, QStringLiteral("Cette couleur est déjà utilisée."));
        QCOMPARE(e.boutons, QStringList{QStringLiteral("OK")});
        // A box with one button takes no answer from the queue.
        QCOMPARE(script.ReponsesRestantes(), 1);
    }

    void messageDlg_data()
    {
        QTest::addColumn<TMsgDlgType>("type");
        QTest::addColumn<unsigned>("boutons");
        QTest::addColumn<int>("reponse"); // -1: nothing queued, -2: Annuler()
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("legendes");
        QTest::addColumn<int>("resultat");
        // The journal keeps the French captions, in this order.
        const QStringList ouiNon{"Oui", "Non"};
        QTest::newRow("confirmation oui")
            << mtConfirmation << unsigned(mbYesNo) << int(mrYes) << "Confirmation" << ouiNon << int(mrYes);
        QTest::newRow("confirmation non")
            << mtConfirmation << unsigned(mbYesNo) << int(mrNo) << "Confirmation" << ouiNon << int(mrNo);
        // Closing a box resolves to Cancel when it has that button, otherwise to No, otherwise to
        // OK; the later rows check each case, queued Annuler() and an empty queue alike.
        QTest::newRow("confirmation fermée")
            << mtConfirmation << unsigned(mbYesNo) << -2 << "Confirmation" << ouiNon << int(mrNo);
        QTest::newRow("information sans réponse")
            << mtInformation << unsigned(mbYesNo) << -1 << "Information" << ouiNon << int(mrNo);
        QTest::newRow("ok annuler fermée") << mtWarning << unsigned(mbOKCancel) << -2 << "Avertissement"
                                           << QStringList{"OK", "Annuler"} << int(mrCancel);
        QTest::newRow("oui non annuler fermée") << mtWarning << unsigned(mbYesNoCancel) << -1 << "Avertissement"
                                                << QStringList{"Oui", "Non", "Annuler"} << int(mrCancel);
        QTest::newRow("erreur un bouton")
            << mtError << unsigned(mbOK) << -1 << "Erreur" << QStringList{"OK"} << int(mrOK);
        QTest::newRow("personnalisé") << mtCustom << unsigned(mbOK) << -1 << "Kinovel" << QStringList{"OK"}
                                      << int(mrOK);
    }
    void messageDlg()
    {
        QFETCH(TMsgDlgType, type);
        QFETCH(unsigned, boutons);
        QFETCH(int, reponse);
        QFETCH(QString, titre);
        QFETCH(QStringList, legendes);
        QFETCH(int, resultat);
        DialoguesScript script;
        // -1 queues nothing and -2 queues Annuler(); other values queue a button answer.
        if (reponse >= 0)
            script.Bouton(TModalResult(reponse));
        else if (reponse == -2)
            script.Annuler();
        const QString texte = QStringLiteral("Etes-vous sûr de vouloir effacer tous les traits ?");
        // The result is checked both as returned and as recorded in the journal entry.
        QCOMPARE(int(MessageDlg(texte, type, boutons)), resultat);
        const auto e = script.Dernier();
        QCOMPARE(e.titre, titre);
        QCOMPARE(e.texte, texte);
        QCOMPARE(e.type, type);
        QCOMPARE(e.boutons, legendes);
        QCOMPARE(int(e.resultat), resultat);
    }

    void deuxBoutonsRelabellises_data()
    {
        QTest::addColumn<int>("reponse"); // -1: nothing queued
        QTest::addColumn<int>("resultat");
        // The first relabelled button answers mrOK and the second mrCancel; with nothing queued,
        // as if Escape were pressed, the result is mrCancel.
        QTest::newRow("premier") << int(mrOK) << int(mrOK);
        QTest::newRow("second") << int(mrCancel) << int(mrCancel);
        QTest::newRow("échap") << -1 << int(mrCancel);
    }
    void deuxBoutonsRelabellises()
    {
        QFETCH(int, reponse);
        QFETCH(int, resultat);
        DialoguesScript script;
        if (reponse >= 0)
            script.Bouton(TModalResult(reponse));
        QCOMPARE(int(Dialogues::MessageDlgDeuxBoutons(QStringLiteral("Voulez-vous faire ?"), mtInformation,
                                                      QStringLiteral("Le décodage de plan"),
                                                      QStringLiteral("La recherche des classes d'équivalences"))),
                 resultat);
        const auto e = script.Dernier();
        QCOMPARE(e.titre, QStringLiteral("Information"));
        QCOMPARE(e.texte, QStringLiteral("Voulez-vous faire ?"));
        QCOMPARE(e.boutons, (QStringList{"Le décodage de plan", "La recherche des classes d'équivalences"}));
    }

    void inputBox_data()
    {
        QTest::addColumn<int>("reponse"); // 0: text, 1: Annuler(), 2: nothing queued
        QTest::addColumn<QString>("defaut");
        QTest::addColumn<QString>("attendu");
        // The answer " 4" comes back as typed, with its leading space; a cancel or an empty queue
        // returns the default, and confirme is true only when text was answered.
        QTest::newRow("réponse") << 0 << "1"
                                 << " 4";
        QTest::newRow("annulée") << 1 << "1"
                                 << "1";
        QTest::newRow("annulée défaut vide") << 1 << ""
                                             << "";
        QTest::newRow("sans réponse") << 2 << "0"
                                      << "0";
    }
    void inputBox()
    {
        QFETCH(int, reponse);
        QFETCH(QString, defaut);
        QFETCH(QString, attendu);
        DialoguesScript script;
        if (reponse == 0)
            script.Texte(QStringLiteral(" 4"));
        else if (reponse == 1)
            script.Annuler();
        QCOMPARE(InputBox(QStringLiteral("Mobilité externe"), QStringLiteral("Combien y-a-t-il de mobilité externe ?"),
                          defaut),
                 attendu);
        const auto e = script.Dernier();
        QCOMPARE(e.genre, DialoguesScript::Saisie);
        QCOMPARE(e.titre, QStringLiteral("Mobilité externe"));
        QCOMPARE(e.texte, QStringLiteral("Combien y-a-t-il de mobilité externe ?"));
        QCOMPARE(e.defaut, defaut);
        QCOMPARE(e.confirme, reponse == 0);
    }

    // A queued colour does not fit a text box: a warning containing "does not fit" is expected,
    // the default "d" is returned, and the answer is consumed anyway, leaving the queue empty.
    void reponseQuiNeConvientPas()
    {
        DialoguesScript script;
        script.ChoixCouleur(0x0000FF);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not fit"));
        QCOMPARE(InputBox(QStringLiteral("Boîte de saisie"), QStringLiteral("?"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QCOMPARE(script.ReponsesRestantes(), 0);
    }

    void couleur()
    {
        DialoguesScript script;
        TColorDialog dialogue;
        dialogue.Color = 0x808080;
        dialogue.CustomColors = {0x808080, 0x0000FF, 0x008000, 0xFF8000};
        // The cancelled first call leaves Color unchanged, the second takes the queued colour, and
        // the third finds the queue empty and counts as cancelled.
        script.Annuler();
        QVERIFY(!dialogue.Execute());
        QCOMPARE(dialogue.Color, TColor(0x808080));
        script.ChoixCouleur(0xFF8000);
        QVERIFY(dialogue.Execute());
        QCOMPARE(dialogue.Color, TColor(0xFF8000));
        QVERIFY(!dialogue.Execute()); // nothing queued: cancelled
        QCOMPARE(script.Journal().size(), 3);
        // Each entry records the colour the dialog opened with, so the third entry sees 0xFF8000,
        // set by the second call.
        QCOMPARE(script.Journal().at(0).couleurInitiale, TColor(0x808080));
        QCOMPARE(script.Journal().at(2).couleurInitiale, TColor(0xFF8000));
        QCOMPARE(script.Journal().at(1).couleursPersonnalisees.at(3), TColor(0xFF8000));
        QCOMPARE(script.Journal().at(0).genre, DialoguesScript::Couleur);
    }

    void lireFiltre()
    {
        // Text and pattern groups alternate, separated by '|'. Within a group, patterns split on
        // ';' and lose their blanks, and a trailing ';' adds nothing, so "*.gdl; *.sch;" gives
        // {"*.gdl", "*.sch"}.
        const auto f = LireFiltre(QStringLiteral(
            "Graphe de liaisons (*.gdl)|*.gdl|Kinovel (*.sch)|*.sch|Tous (*.gdl et *.sch)|*.gdl; *.sch;"));
        QCOMPARE(f.size(), 3);
        QCOMPARE(f.at(0).texte, QStringLiteral("Graphe de liaisons (*.gdl)"));
        QCOMPARE(f.at(0).motifs, QStringList{"*.gdl"});
        QCOMPARE(f.at(2).texte, QStringLiteral("Tous (*.gdl et *.sch)"));
        QCOMPARE(f.at(2).motifs, (QStringList{"*.gdl", "*.sch"}));
        QVERIFY(LireFiltre(QString()).isEmpty());
    }

    void extensionParDefaut_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("attendu");
        // The extension is added only when the file name itself has no dot; a dot in a folder, as
        // in "/d.v2", does not count, and an empty extension leaves the name as it is.
        QTest::newRow("sans extension") << "/d/schema"
                                        << "bmp"
                                        << "/d/schema.bmp";
        QTest::newRow("avec extension") << "/d/schema.jpg"
                                        << "bmp"
                                        << "/d/schema.jpg";
        QTest::newRow("point dans le dossier") << "/d.v2/schema"
                                               << "gdl"
                                               << "/d.v2/schema.gdl";
        QTest::newRow("pas d'extension par défaut") << "/d/schema"
                                                    << ""
                                                    << "/d/schema";
    }
    void extensionParDefaut()
    {
        QFETCH(QString, nom);
        QFETCH(QString, extension);
        QFETCH(QString, attendu);
        QCOMPARE(AvecExtensionParDefaut(nom, extension), attendu);
    }

    void ouvertureScriptee()
    {
        QTemporaryDir dossier;
        DialoguesScript script;
        TOpenDialog dialogue;
        dialogue.Filter = QStringLiteral("Fichier Kinovel (*.sch)|*.sch");
        dialogue.InitialDir = dossier.path();
        // A relative answer is joined to InitialDir. After a cancel, FileName keeps the earlier
        // choice.
        script.Fichier(QStringLiteral("velo.sch"));
        QVERIFY(dialogue.Execute());
        QCOMPARE(dialogue.FileName, dossier.filePath(QStringLiteral("velo.sch")));
        script.Annuler();
        QVERIFY(!dialogue.Execute());
        QCOMPARE(dialogue.FileName, dossier.filePath(QStringLiteral("velo.sch")));
        const auto e = script.Dernier();
        QCOMPARE(e.genre, DialoguesScript::Ouverture);
        QCOMPARE(e.titre, QStringLiteral("Ouvrir"));
        QCOMPARE(e.filtre, QStringLiteral("Fichier Kinovel (*.sch)|*.sch"));
        QCOMPARE(e.initialDir, dossier.path());
    }

    void enregistrementScripte_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<unsigned>("options");
        QTest::addColumn<QString>("nomFinal");
        QTest::addColumn<bool>("question");
        // "graphe" gets ".gdl" from DefaultExt. With ofOverwritePrompt and an existing file, a
        // replace question is recorded and the save is still accepted; without the option, or with
        // a new file, nothing is asked.
        QTest::newRow("nouveau") << "graphe" << false << unsigned(ofOverwritePrompt) << "graphe.gdl" << false;
        QTest::newRow("existant") << "graphe" << true << unsigned(ofOverwritePrompt) << "graphe.gdl" << true;
        QTest::newRow("existant sans option") << "graphe.gdl" << true << 0u << "graphe.gdl" << false;
        QTest::newRow("autre extension") << "graphe.txt" << false << unsigned(ofOverwritePrompt) << "graphe.txt"
                                         << false;
    }
    void enregistrementScripte()
    {
        QFETCH(QString, tape);
        QFETCH(bool, existe);
        QFETCH(unsigned, options);
        QFETCH(QString, nomFinal);
        QFETCH(bool, question);
        QTemporaryDir dossier;
        if (existe) {
            // Opening for writing creates the empty file, and f closes it at the end of the block.
            QFile f(dossier.filePath(nomFinal));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        DialoguesScript script;
        TSaveDialog dialogue;
        dialogue.Filter = QStringLiteral("Graphe de liaisons (*.gdl)|*.gdl");
        dialogue.DefaultExt = QStringLiteral("gdl");
        dialogue.Options = options;
        dialogue.InitialDir = dossier.path();
        // This time the answer is an absolute path inside the temporary folder.
        script.Fichier(dossier.filePath(tape));
        QVERIFY(dialogue.Execute());
        QCOMPARE(dialogue.FileName, dossier.filePath(nomFinal));
        const auto e = script.Dernier();
        QCOMPARE(e.genre, DialoguesScript::Enregistrement);
        QCOMPARE(e.remplacementDemande, question);
        QCOMPARE(e.defaultExt, QStringLiteral("gdl"));
    }

    void scriptsImbriques()
    {
        // While interieur lives, it is active and takes "dedans"; once it is destroyed, exterieur
        // is active again and receives only "dehors".
        DialoguesScript exterieur;
        {
            DialoguesScript interieur;
            ShowMessage(QStringLiteral("dedans"));
            QCOMPARE(DialoguesScript::Actif(), &interieur);
        }
        QCOMPARE(DialoguesScript::Actif(), &exterieur);
        ShowMessage(QStringLiteral("dehors"));
        QCOMPARE(exterieur.Textes(), QStringList{"dehors"});
    }

    // The real dialogs, answered by a timer.
    void vraieBoiteMessage()
    {
        QString texteVu, titreVu;
        QStringList legendes;
        Qt::WindowFlags flags;
        // The lambda captures locals by reference; they outlive it because MessageDlg blocks until
        // the lambda closes the box. A QVERIFY inside returns from the lambda only.
        surLeDialogue([&](QWidget *d) {
            auto *boite = qobject_cast<QMessageBox *>(d);
            QVERIFY(boite);
            flags = boite->windowFlags();
            texteVu = boite->text();
            titreVu = boite->windowTitle();
            for (QAbstractButton *b : boite->buttons())
                legendes << b->text();
            // Escape on a Yes/No box gives mrNo, the same as closing a scripted one.
            QTest::keyClick(boite, Qt::Key_Escape);
        });
        const auto r = MessageDlg(
            QStringLiteral("Il n'y a pas de liaison.\r\rOn ne peut pas calculer l'hyperstatisme."), mtConfirmation,
            mbYesNo);
        QCOMPARE(int(r), int(mrNo));
        QCOMPARE(texteVu, QStringLiteral("Il n'y a pas de liaison.\n\nOn ne peut pas calculer l'hyperstatisme."));
        QCOMPARE(titreVu, QStringLiteral("Confirmation"));
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY((flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowCloseButtonHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        // Sorting removes any dependence on the order in which the buttons are laid out.
        legendes.sort();
        QCOMPARE(legendes, (QStringList{"Non", "Oui"}));
    }

    // The box shows the non-breaking spaces; a script records the text as given.
    void vraieBoiteAvecPonctuation()
    {
        const QString texte = QStringLiteral("Voulez-vous enregistrer le schéma cinématique avec la trame de fond ?");
        QString texteVu;
        surLeDialogue([&](QWidget *d) {
            auto *boite = qobject_cast<QMessageBox *>(d);
            QVERIFY(boite);
            texteVu = boite->text();
            QTest::keyClick(boite, Qt::Key_Escape);
        });
        MessageDlg(texte, mtConfirmation, mbYesNo);
        // The real box shows " ?" as U+00A0 followed by "?", while the script, created afterwards
        // so that the first call is real, journals the text unchanged.
        QCOMPARE(texteVu, QString(texte).replace(QStringLiteral(" ?"), QStringLiteral("\u00A0?")));
        DialoguesScript script;
        MessageDlg(texte, mtConfirmation, mbYesNo);
        QCOMPARE(script.Dernier().texte, texte);
    }

    // Enter presses the default button, Escape the one that closes the box.
    void vraisBoutonsParDefaut_data()
    {
        QTest::addColumn<unsigned>("boutons");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("resultat");
        // Return presses the default button: Yes, or OK. Escape gives Cancel where there is one,
        // and mrOK on a box with OK alone.
        QTest::newRow("oui non, entrée") << unsigned(mbYesNo) << int(Qt::Key_Return) << int(mrYes);
        QTest::newRow("ok annuler, entrée") << unsigned(mbOKCancel) << int(Qt::Key_Return) << int(mrOK);
        QTest::newRow("ok annuler, échap") << unsigned(mbOKCancel) << int(Qt::Key_Escape) << int(mrCancel);
        QTest::newRow("oui non annuler, échap") << unsigned(mbYesNoCancel) << int(Qt::Key_Escape) << int(mrCancel);
        QTest::newRow("ok seul, échap") << unsigned(mbOK) << int(Qt::Key_Escape) << int(mrOK);
    }
    void vraisBoutonsParDefaut()
    {
        QFETCH(unsigned, boutons);
        QFETCH(int, touche);
        QFETCH(int, resultat);
        surLeDialogue([touche](QWidget *d) { QTest::keyClick(d, Qt::Key(touche)); });
        QCOMPARE(int(MessageDlg(QStringLiteral("?"), mtWarning, boutons)), resultat);
    }

    // Escape gives mrCancel even though, as the next test checks, this box has no close button.
    void vraieBoiteDeuxBoutonsEchap()
    {
        surLeDialogue([](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(int(Dialogues::MessageDlgDeuxBoutons(QStringLiteral("Voulez-vous faire ?"), mtInformation,
                                                      QStringLiteral("Le décodage de plan"),
                                                      QStringLiteral("La recherche des classes d'équivalences"))),
                 int(mrCancel));
    }

    void vraieBoiteDeuxBoutons()
    {
        surLeDialogue([](QWidget *d) {
            QPushButton *b = boutonDeLegende(d, QStringLiteral("Le décodage de plan"));
            QVERIFY(b);
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            b->click();
        });
        QCOMPARE(int(Dialogues::MessageDlgDeuxBoutons(QStringLiteral("Voulez-vous faire ?"), mtInformation,
                                                      QStringLiteral("Le décodage de plan"),
                                                      QStringLiteral("La recherche des classes d'équivalences"))),
                 int(mrOK));
    }

    // The rejected box discards the "5" typed into it and returns the default "0".
    void vraieSaisieAnnulee()
    {
        QString invite;
        surLeDialogue([&](QWidget *d) {
            auto *boite = qobject_cast<QInputDialog *>(d);
            QVERIFY(boite);
            invite = boite->labelText();
            boite->setTextValue(QStringLiteral("5"));
            boite->reject();
        });
        QCOMPARE(InputBox(QStringLiteral("Mobilité interne"), QStringLiteral("Combien y-a-t-il de mobilité interne ?"),
                          QStringLiteral("0")),
                 QStringLiteral("0"));
        QCOMPARE(invite, QStringLiteral("Combien y-a-t-il de mobilité interne ?"));
    }

    void vraieSaisieConfirmee()
    {
        // The box opens holding the default "1" and offers no minimise or maximise button;
        // accepting it with "deux" returns that text.
        surLeDialogue([](QWidget *d) {
            auto *boite = qobject_cast<QInputDialog *>(d);
            QVERIFY(boite);
            QCOMPARE(boite->textValue(), QStringLiteral("1"));
            QVERIFY(!(boite->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            boite->setTextValue(QStringLiteral("deux"));
            boite->accept();
        });
        QCOMPARE(InputBox(QStringLiteral("Mobilité externe"), QStringLiteral("?"), QStringLiteral("1")),
                 QStringLiteral("deux"));
    }

    void vraieCouleur()
    {
        TColorDialog dialogue;
        dialogue.Color = 0x808080;
        dialogue.CustomColors = {0x808080, 0x0000FF, 0x008000, 0xFF8000};
        QColor preselection;
        QColor personnalisee;
        surLeDialogue([&](QWidget *d) {
            auto *boite = qobject_cast<QColorDialog *>(d);
            QVERIFY(boite);
            preselection = boite->currentColor();
            // The fourth CustomColors entry, 0xFF8000, is expected at Qt's custom colour index 6
            // as QColor(0, 0x80, 0xFF); the low byte of a TColor is red.
            personnalisee = QColorDialog::customColor(6); // first row, fourth slot
            boite->setCurrentColor(QColor(0, 0x80, 0xFF));
            boite->accept();
        });
        QVERIFY(dialogue.Execute());
        QCOMPARE(preselection, QColor(0x80, 0x80, 0x80));
        QCOMPARE(personnalisee, QColor(0, 0x80, 0xFF));
        QCOMPARE(dialogue.Color, TColor(0xFF8000));
    }

    void vraiEnregistrement()
    {
        QTemporaryDir dossier;
        TSaveDialog dialogue;
        // FilterIndex counts from 1, so 2 preselects "Tous". Qt lists each filter as its text
        // followed by its patterns in brackets, joined by spaces.
        dialogue.Filter = QStringLiteral("Graphe de liaisons (*.gdl)|*.gdl|Tous (*.gdl et *.sch)|*.gdl; *.sch;");
        dialogue.FilterIndex = 2;
        dialogue.DefaultExt = QStringLiteral("gdl");
        dialogue.InitialDir = dossier.path();
        dialogue.Options = ofOverwritePrompt;
        QStringList filtres;
        QString filtreChoisi;
        surLeDialogue([&](QWidget *d) {
            auto *boite = qobject_cast<QFileDialog *>(d);
            QVERIFY(boite);
            filtres = boite->nameFilters();
            filtreChoisi = boite->selectedNameFilter();
            auto *champ = boite->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(champ);
            // The pupil goes back to the first filter before confirming.
            boite->selectNameFilter(filtres.at(0));
            champ->setText(QStringLiteral("graphe"));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        // After the switch back to the first filter, FilterIndex reads 1, and DefaultExt turns
        // "graphe" into graphe.gdl.
        QVERIFY(dialogue.Execute());
        QCOMPARE(filtres, (QStringList{"Graphe de liaisons (*.gdl) (*.gdl)", "Tous (*.gdl et *.sch) (*.gdl *.sch)"}));
        QCOMPARE(filtreChoisi, QStringLiteral("Tous (*.gdl et *.sch)"));
        QCOMPARE(dialogue.FileName, dossier.filePath(QStringLiteral("graphe.gdl")));
        QCOMPARE(dialogue.FilterIndex, 1);
    }
};

// QTEST_MAIN creates the application that both the widgets and the real dialogs need.
QTEST_MAIN(TestDialogues)
#include "test_dialogues.moc"
