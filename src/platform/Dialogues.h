#pragma once

#include "platform/Couleur.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The dialog service. Every window asks its questions here, never through
// QMessageBox or QFileDialog, so that a test can script the answers
// (DialoguesScript) and read back every title and text that was shown.
//
// In a message text a line break is a single "\r"; two make an empty line.

// Kind of a message dialog: it chooses the icon and the title.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message dialog, combined with |.
enum TMsgDlgBtn : unsigned {
    mbYes = 0x001,
    mbNo = 0x002,
    mbOK = 0x004,
    mbCancel = 0x008,
    mbAbort = 0x010,
    mbRetry = 0x020,
    mbIgnore = 0x040,
    mbAll = 0x080,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// What a modal window or a dialog answered.
enum TModalResult : int {
    mrNone = 0,
    mrOK = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrHelp = 11,
};

namespace Dialogues {

// A plain message box: the program's name as title, one OK button.
void ShowMessage(const QString &texte);

// A message dialog; the title follows the kind ("Confirmation", "Information",
// "Erreur", "Avertissement"; the program's name for mtCustom). Closing the box
// gives the Cancel answer when there is such a button, else No, else OK.
TModalResult MessageDlg(const QString &texte, TMsgDlgType type, TMsgDlgButtons boutons);

// A message dialog with two buttons OK and Cancel whose captions are replaced;
// it has no close box. Gives mrOK or mrCancel (Escape gives mrCancel).
TModalResult MessageDlgDeuxBoutons(const QString &texte, TMsgDlgType type,
                                   const QString &legendeOK, const QString &legendeCancel);

// Where a two-button dialog puts its buttons (widths and lefts in the client
// area) and how wide its client area is; 0 everywhere leaves it to the box.
struct DispositionDeuxBoutons
{
    int largeurOK = 0;
    int gaucheOK = 0;
    int largeurCancel = 0;
    int gaucheCancel = 0;
    int largeurClient = 0;
    bool operator==(const DispositionDeuxBoutons &) const = default;
};

// The same dialog laid out as given, centred on the screen.
TModalResult MessageDlgDeuxBoutons(const QString &texte, TMsgDlgType type, const QString &legendeOK,
                                   const QString &legendeCancel, const DispositionDeuxBoutons &disposition);

// The application's report of a platform error: error icon, the program's name
// as title, one OK button.
void MontrerErreur(const QString &texte);

// An input box; cancelling gives back the default answer.
QString InputBox(const QString &titre, const QString &invite, const QString &defaut);

// The text as a Qt label shows it: each "\r" (or "\r\n") becomes a new line.
QString TexteAffiche(const QString &texte);

// The program's name: the title of plain message boxes.
QString TitreApplication();

// The title that a message dialog of this kind carries.
QString TitreMessage(TMsgDlgType type);

// The captions of the buttons of a set, in the order the box shows them.
QStringList LegendesBoutons(TMsgDlgButtons boutons);

} // namespace Dialogues

// The windows call the service either as Dialogues::ShowMessage or plainly.
using Dialogues::InputBox;
using Dialogues::MessageDlg;
using Dialogues::ShowMessage;

// The colour dialog of a window: it keeps the colour last confirmed (shown
// preselected next time) and the sixteen custom colours.
class TColorDialog
{
public:
    TColor Color = clBlack; // unless the window says otherwise
    // Up to 16, first row then second row; clNone leaves a slot unset.
    QList<TColor> CustomColors;
    static constexpr TColor CouleurNonDefinie = clNone;

    // Runs the dialog; on confirmation Color takes the chosen colour.
    bool Execute();
};

// Options of the file dialogs.
enum TOpenOption : unsigned {
    ofOverwritePrompt = 0x01,
    ofHideReadOnly = 0x02,
    ofEnableSizing = 0x04,
    ofFileMustExist = 0x08,
};
using TOpenOptions = unsigned;

// The open and save dialogs of a window. Filter is written
// "text|patterns|text|patterns", patterns separated by ";" ("*.gdl; *.sch;").
// FilterIndex counts from 1 (0 reads as 1) and, after Execute, names the
// filter the user left selected. DefaultExt (without the dot) is appended to
// a name typed without extension.
class TOpenDialog
{
public:
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt;
    QString InitialDir;
    QString FileName;
    QString Title;
    TOpenOptions Options = ofHideReadOnly | ofEnableSizing;

    // Runs the dialog; on confirmation FileName is the chosen file's full path.
    bool Execute();

protected:
    bool executer(bool enregistrer);
};

class TSaveDialog : public TOpenDialog
{
public:
    bool Execute();
};

using TSavePictureDialog = TSaveDialog;

// The parts of a filter as pairs (text, patterns), patterns trimmed, empty
// ones dropped.
struct FiltreFichier
{
    QString texte;
    QStringList motifs;
};
QList<FiltreFichier> LireFiltre(const QString &filtre);

// The name completed with the default extension, when it has none.
QString AvecExtensionParDefaut(const QString &nom, const QString &extension);

// While an object of this class lives, no dialog is shown: each one takes the
// next queued answer (or, when none is left, the answer of a user who cancels
// or closes it) and is recorded in the journal.
class DialoguesScript
{
public:
    enum Genre { Message, Saisie, Couleur, Ouverture, Enregistrement };

    struct Entree
    {
        Genre genre = Message;
        QString titre;
        QString texte;        // message or prompt, "\r" kept as written
        TMsgDlgType type = mtCustom;
        QStringList boutons;  // captions, in display order
        Dialogues::DispositionDeuxBoutons disposition; // of a laid-out two-button dialog
        QString defaut;       // default answer of an input box
        TColor couleurInitiale = 0;
        QList<TColor> couleursPersonnalisees;
        QString filtre;
        int filterIndex = 0;
        QString defaultExt;
        QString initialDir;
        TOpenOptions options = 0;
        bool remplacementDemande = false; // the save dialog asked before replacing
        // What the dialog gave back.
        TModalResult resultat = mrNone;
        QString reponse;      // text or file name
        TColor couleur = 0;
        bool confirme = false;
    };

    DialoguesScript();
    ~DialoguesScript();
    DialoguesScript(const DialoguesScript &) = delete;
    DialoguesScript &operator=(const DialoguesScript &) = delete;

    // Next answers, in the order the dialogs will come.
    void Bouton(TModalResult resultat);          // a message dialog
    void Texte(const QString &texte);            // an input box, confirmed
    void ChoixCouleur(TColor couleur);           // a colour dialog, confirmed
    void Fichier(const QString &chemin);         // a file dialog, confirmed
    void Annuler();                              // whatever dialog comes next

    const QList<Entree> &Journal() const { return m_journal; }
    // The texts of every dialog shown, in order.
    QStringList Textes() const;
    // The last dialog shown (an empty entry when none was).
    Entree Dernier() const;
    int ReponsesRestantes() const { return int(m_reponses.size()); }
    void Vider();

    // The script that is active, or nullptr.
    static DialoguesScript *Actif();

    // For the service.
    struct Reponse
    {
        enum Sorte { Bouton, Texte, Couleur, Fichier, Annuler } sorte = Annuler;
        TModalResult resultat = mrNone;
        QString texte;
        TColor couleur = 0;
    };
    bool Prendre(Reponse &reponse);
    void Noter(const Entree &entree) { m_journal.append(entree); }

private:
    QList<Reponse> m_reponses;
    QList<Entree> m_journal;
    DialoguesScript *m_precedent = nullptr;
};
