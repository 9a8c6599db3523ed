#pragma once

#include <QString>

// Numbers as the whole system takes them.
//
// Integer division and truncation go toward zero: C++'s "/" and the conversion
// of a double to int already do so, no helper is needed for them.

// The nearest integer, a half going to the even neighbour (127.5 gives 128,
// 128.5 gives 128, -0.5 gives 0). The processor's rounding mode is left as it
// is. A value beyond the range of int gives the nearest end of the range, and
// NaN gives 0, rather than an undefined conversion.
int Arrondi(double x);

// The integer syntax of every text read as a number: blanks (spaces, tabs)
// before it, an optional "+" or "-", then either decimal digits or hexadecimal
// digits after "$", "x", "0x" (x in either case). Nothing may follow the
// digits. Decimal values must lie in the 32-bit signed range; hexadecimal ones
// take up to eight digits, read as 32 bits ("$FFFFFFFF" is -1). A value out of
// range is no number.
bool EssayerStrToInt(const QString &texte, int &resultat);

// The value of the text, or def when it is no number.
int StrToIntDef(const QString &texte, int def);

// The value of the text; a text that is no number throws ErreurPlateforme
// "'texte' n'est pas une valeur entière correcte.".
int StrToInt(const QString &texte);
