// Colour texts and integer texts as the INI readers take them, with their round
// trips: a colour written back as text reads as the same colour, an integer
// written in decimal reads as the same integer.

#include "FuzzCommun.h"

#include "platform/Couleur.h"
#include "platform/Nombres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QString texte = QString::fromLatin1(reinterpret_cast<const char *>(donnees), qsizetype(taille));

    TColor couleur = 0;
    if (EssayerStringToColor(texte, couleur)) {
        TColor relue = 0;
        if (!EssayerStringToColor(ColorToString(couleur), relue) || relue != couleur)
            fuzz::echec("a colour written as text does not read back");
    }

    int entier = 0;
    const bool lu = EssayerStrToInt(texte, entier);
    if (lu) {
        int relu = 0;
        if (!EssayerStrToInt(QString::number(entier), relu) || relu != entier)
            fuzz::echec("an integer written in decimal does not read back");
        if (StrToIntDef(texte, entier ^ 1) != entier)
            fuzz::echec("StrToIntDef disagrees with the integer read");
    } else if (StrToIntDef(texte, 12345) != 12345) {
        fuzz::echec("a text that is no integer does not give the default");
    }
    return 0;
}
