#pragma once

// The values the dialog service's callers, its dialogs and its test script
// (DialoguesScript) exchange: the kinds, buttons and answers of the message
// dialogs, the place of a two-button dialog's buttons, the file dialogs'
// options. Plain values only, so that the dialogs and the script both stand on
// this header and neither on the other's.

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

} // namespace Dialogues

// Options of the file dialogs.
enum TOpenOption : unsigned {
    ofOverwritePrompt = 0x01,
    ofHideReadOnly = 0x02,
    ofEnableSizing = 0x04,
    ofFileMustExist = 0x08,
};
using TOpenOptions = unsigned;
