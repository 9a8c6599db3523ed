#pragma once

// The two colouring exercises of a mechanism. The mode lives in the window's
// caption: the routines of the window tell the exercise by that caption.

#include <QString>

struct ModeColoriage
{
    QString code;           // "p" or "ce", as the openers name the exercise
    QString legende;        // the window's caption while the exercise is open
    QString libelleItem;    // the list item of part or class n: this text and n
    QString cleDescripteur; // the descriptor's key of section EXERCICE that allows it
    QString items;          // what the list items are, in the plural
};

// The mode of that code, written exactly ("p", "ce"); nullptr for any other.
const ModeColoriage *ModeDeCode(const QString &code);
// The mode whose caption is that text; nullptr for any other.
const ModeColoriage *ModeDeLegende(const QString &legende);

const ModeColoriage &ModePlan();    // "Décodage de plan"
const ModeColoriage &ModeClasses(); // "Classe d'équivalence"
