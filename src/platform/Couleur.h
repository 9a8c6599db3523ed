#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

// A colour is a 32-bit value 00BBGGRR: red in the low byte. A value whose high
// byte is FF is a reference to a system colour (FF0000nn, nn the number of the
// system colour) that ColorToRGB turns into the application palette's colour.
using TColor = qint32;

constexpr TColor couleurSysteme(quint32 numero)
{
    return static_cast<TColor>(0xFF000000u | numero);
}

// The named fixed colours.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// System colours, as references.
constexpr TColor clScrollBar = couleurSysteme(0);
constexpr TColor clBackground = couleurSysteme(1);
constexpr TColor clActiveCaption = couleurSysteme(2);
constexpr TColor clInactiveCaption = couleurSysteme(3);
constexpr TColor clMenu = couleurSysteme(4);
constexpr TColor clWindow = couleurSysteme(5);
constexpr TColor clWindowFrame = couleurSysteme(6);
constexpr TColor clMenuText = couleurSysteme(7);
constexpr TColor clWindowText = couleurSysteme(8);
constexpr TColor clCaptionText = couleurSysteme(9);
constexpr TColor clActiveBorder = couleurSysteme(10);
constexpr TColor clInactiveBorder = couleurSysteme(11);
constexpr TColor clAppWorkSpace = couleurSysteme(12);
constexpr TColor clHighlight = couleurSysteme(13);
constexpr TColor clHighlightText = couleurSysteme(14);
constexpr TColor clBtnFace = couleurSysteme(15);
constexpr TColor clBtnShadow = couleurSysteme(16);
constexpr TColor clGrayText = couleurSysteme(17);
constexpr TColor clBtnText = couleurSysteme(18);
constexpr TColor clInactiveCaptionText = couleurSysteme(19);
constexpr TColor clBtnHighlight = couleurSysteme(20);
constexpr TColor cl3DDkShadow = couleurSysteme(21);
constexpr TColor cl3DLight = couleurSysteme(22);
constexpr TColor clInfoText = couleurSysteme(23);
constexpr TColor clInfoBk = couleurSysteme(24);
constexpr TColor clHotLight = couleurSysteme(26);
constexpr TColor clGradientActiveCaption = couleurSysteme(27);
constexpr TColor clGradientInactiveCaption = couleurSysteme(28);
constexpr TColor clMenuHighlight = couleurSysteme(29);
constexpr TColor clMenuBar = couleurSysteme(30);

// "No colour" and "the control's default colour": markers, not colours.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The RGB value (00BBGGRR) of a colour: a system colour through the current
// application palette (the light grey F0F0F0 for the button face when there
// is no application object), any other value unchanged. An unknown system
// colour number gives black.
TColor ColorToRGB(TColor couleur);

// The three bytes of a colour's RGB value (after ColorToRGB), in the order of
// a 24-bit scan line, for the pixel passes.
struct Rgb
{
    uchar r, g, b;
};
Rgb versRgb(TColor couleur);

// The QColor of a colour, after ColorToRGB; the high byte is not looked at.
QColor versQColor(TColor couleur);
// The 00BBGGRR value of a QColor (its alpha is dropped).
TColor depuisQColor(const QColor &couleur);

// The colour's name when it has one (the fixed colours, the system colours,
// clNone, clDefault), otherwise "$" and eight upper-case hexadecimal digits
// ($00FF8000).
QString ColorToString(TColor couleur);

// A colour name in any letter case ("ClWhite"), otherwise an integer in the
// syntax of StrToInt ("$00FF8000", "255"). Any other text, the empty one
// included, throws ErreurPlateforme "'texte' n'est pas une valeur de couleur
// correcte.".
TColor StringToColor(const QString &texte);

// The same without the exception: false when the text is no colour.
bool EssayerStringToColor(const QString &texte, TColor &couleur);
