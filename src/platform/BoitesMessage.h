#pragma once

// The message and input boxes of the dialog service (see platform/Dialogues.h).
//
// In a message text a line break is a single "\r"; two make an empty line.

#include "platform/ValeursDialogues.h"

#include <QString>
#include <QStringList>

namespace Dialogues {

// A plain message box: the program's name as title, one OK button.
void ShowMessage(const QString &texte);

// A message dialog; the title follows the kind ("Confirmation", "Information",
// "Erreur", "Avertissement"; the program's name for mtCustom). Closing the box
// gives the Cancel answer when there is such a button, else No, else OK.
TModalResult MessageDlg(const QString &texte, TMsgDlgType type, TMsgDlgButtons boutons);

// A message dialog with two buttons OK and Cancel whose captions are replaced;
// it has no close box. Gives mrOK or mrCancel (Escape gives mrCancel).
TModalResult MessageDlgDeuxBoutons(const QString &texte, TMsgDlgType type, const QString &legendeOK,
                                   const QString &legendeCancel);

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

// The text as a message box shows it: TexteAffiche, and the spaces before "?",
// "!", ":", ";", "»" and after "«" made non-breaking, so that a line of the box
// never starts with one of these signs, as French typesetting keeps them with
// their word. (Input boxes, whose prompt is one line, show TexteAffiche.)
QString TexteDeMessage(const QString &texte);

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
