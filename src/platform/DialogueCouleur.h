#pragma once

// The colour dialog of the dialog service (see platform/Dialogues.h).

#include "platform/Couleur.h"

#include <QList>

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
