/*
 * Converts between the 00BBGGRR colour values of Couleur.h, Qt colours and text. ColorToRGB is the
 * hub: it resolves a system colour reference by mapping its number to a group and role of the
 * current application palette. versRgb and versQColor both go through it, so they follow the
 * palette at the moment of the call. The single noms table ties names to values and is read one
 * way by ColorToString and the other way by EssayerStringToColor; StringToColor wraps the latter
 * with an exception.
 */
#include "platform/Couleur.h"

#include "platform/ErreurPlateforme.h"
#include "platform/Nombres.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct NomCouleur
{
    TColor valeur;
    const char *nom;
};

// Searched from the top in both directions, so the first entry with a given value or name wins. A
// colour added to Couleur.h only gets a name once it is listed here.
constexpr NomCouleur noms[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

// QRgb holds AARRGGBB, so the bytes are swapped into 00BBGGRR and alpha is dropped: 0xFF102030
// (red 10, green 20, blue 30) gives 0x302010.
TColor depuisRgb(QRgb rgb)
{
    return static_cast<TColor>((qBlue(rgb) << 16) | (qGreen(rgb) << 8) | qRed(rgb));
}

// Where each system colour is taken from in a Qt palette.
struct RoleSysteme
{
    QPalette::ColorGroup groupe;
    QPalette::ColorRole role;
};

// Fills r with the palette slot for a system colour number and returns true. A number with no
// case, such as 25 or anything above 30, returns false, which ColorToRGB turns into black.
bool roleSysteme(int numero, RoleSysteme &r)
{
    using P = QPalette;
    switch (numero) {
    case 0: r = {P::Active, P::Button}; return true;          // scroll bar
    case 1: r = {P::Active, P::Dark}; return true;            // desktop
    case 2: r = {P::Active, P::Highlight}; return true;       // active caption
    case 3: r = {P::Active, P::Mid}; return true;             // inactive caption
    case 4: r = {P::Active, P::Window}; return true;          // menu
    case 5: r = {P::Active, P::Base}; return true;            // window
    case 6: r = {P::Active, P::Shadow}; return true;          // window frame
    case 7: r = {P::Active, P::WindowText}; return true;      // menu text
    case 8: r = {P::Active, P::Text}; return true;            // window text
    case 9: r = {P::Active, P::HighlightedText}; return true; // caption text
    case 10: r = {P::Active, P::Button}; return true;         // active border
    case 11: r = {P::Active, P::Button}; return true;         // inactive border
    case 12: r = {P::Active, P::Dark}; return true;           // application workspace
    case 13: r = {P::Active, P::Highlight}; return true;
    case 14: r = {P::Active, P::HighlightedText}; return true;
    case 15: r = {P::Active, P::Button}; return true; // button face
    case 16: r = {P::Active, P::Dark}; return true;   // button shadow
    case 17: r = {P::Disabled, P::Text}; return true; // grey text
    case 18: r = {P::Active, P::ButtonText}; return true;
    case 19: r = {P::Disabled, P::WindowText}; return true; // inactive caption text
    case 20: r = {P::Active, P::Light}; return true;        // button highlight
    case 21: r = {P::Active, P::Shadow}; return true;       // 3D dark shadow
    case 22: r = {P::Active, P::Midlight}; return true;     // 3D light
    case 23: r = {P::Active, P::ToolTipText}; return true;
    case 24: r = {P::Active, P::ToolTipBase}; return true;
    case 26: r = {P::Active, P::Link}; return true;      // hot light
    case 27: r = {P::Active, P::Highlight}; return true; // gradient of the active caption
    case 28: r = {P::Active, P::Mid}; return true;       // gradient of the inactive caption
    case 29: r = {P::Active, P::Highlight}; return true; // menu highlight
    case 30: r = {P::Active, P::Window}; return true;    // menu bar
    default: return false;
    }
}

QPalette paletteCourante()
{
    // The application palette only exists with a QGuiApplication or a subclass of it. A bare
    // QCoreApplication, or no application at all, falls through to the fixed palette.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::palette();
    // Without an application object: a palette built on a light grey button face.
    return QPalette(QColor(0xF0, 0xF0, 0xF0));
}

} // namespace

TColor ColorToRGB(TColor couleur)
{
    // Every fixed colour and the markers clNone and clDefault have a clear top bit, so they are
    // non-negative and pass through untouched. Only references with high byte FF are negative as
    // qint32.
    if (couleur >= 0)
        return couleur;
    RoleSysteme r;
    // Only the low byte picks the system colour: clWindow, 0xFF000005, gives 5, the active Base
    // role.
    if (!roleSysteme(couleur & 0xFF, r))
        return clBlack;
    return depuisRgb(paletteCourante().color(r.groupe, r.role).rgb());
}

Rgb versRgb(TColor couleur)
{
    const TColor c = ColorToRGB(couleur);
    // Red sits in the low byte, so bytes 0, 1 and 2 of the resolved value give r, g and b; for
    // clRed, 0x0000FF, that is 255, 0, 0.
    return {uchar(c & 0xFF), uchar((c >> 8) & 0xFF), uchar((c >> 16) & 0xFF)};
}

QColor versQColor(TColor couleur)
{
    const TColor rgb = ColorToRGB(couleur);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor depuisQColor(const QColor &couleur)
{
    return depuisRgb(couleur.rgb());
}

QString ColorToString(TColor couleur)
{
    for (const NomCouleur &n : noms) {
        if (n.valeur == couleur)
            return QString::fromLatin1(n.nom);
    }
    // The value is cast to unsigned so a negative value prints as its 32-bit pattern rather than
    // with a minus sign: 0x00FF8000 gives $00FF8000, and a reference to number 25 gives $FF000019.
    return QStringLiteral("$%1").arg(static_cast<quint32>(couleur), 8, 16, QChar(u'0')).toUpper();
}

bool EssayerStringToColor(const QString &texte, TColor &couleur)
{
    // Names are tried before numbers and in any letter case, so "CLWHITE" gives clWhite.
    for (const NomCouleur &n : noms) {
        if (texte.compare(QLatin1String(n.nom), Qt::CaseInsensitive) == 0) {
            couleur = n.valeur;
            return true;
        }
    }
    int v;
    if (!EssayerStrToInt(texte, v))
        return false;
    // The integer is stored as is, with no range check, so a number whose high byte is FF becomes
    // a system colour reference.
    couleur = v;
    return true;
}

TColor StringToColor(const QString &texte)
{
    TColor couleur;
    if (!EssayerStringToColor(texte, couleur))
        throw ErreurPlateforme(QStringLiteral("'%1' n'est pas une valeur de couleur correcte.").arg(texte));
    return couleur;
}
