// A picture file of any bytes loaded into the 24-bit picture, then recoloured,
// rotated and faded as the windows do.

#include "FuzzCommun.h"

#include "commun/FPti.h"
#include "platform/Bitmap.h"
#include "platform/ErreurPlateforme.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    // The first bytes choose the colours, the angle and the fading; the rest is the file.
    if (taille < 4)
        return 0;
    const TColor ancienne = TColor(donnees[0]) * 0x010101;
    const double angle = double(donnees[1]) * 360.0 / 256.0;
    const int pourcentage = donnees[2] % 101;
    const QString chemin = fuzz::ecrireFichier(QStringLiteral("image.bmp"), donnees + 3, taille - 3);

    QImage image;
    try {
        image = ChargerBitmap(chemin);
    } catch (const ErreurPlateforme &) {
        return 0; // an unreadable picture: the platform's error, as the windows get it
    }
    if (image.format() != QImage::Format_RGB888)
        fuzz::echec("a loaded picture is not in 24 bits");
    // The helpers' work grows with the picture; a huge one only slows the run.
    if (qint64(image.width()) * image.height() > 4'000'000)
        return 0;

    QImage copie = image.copy();
    CopierColorBmpToColorImage(image, copie, ancienne, clRed);
    QImage tournee;
    RotationBmpToImage(image, tournee, clWhite, angle);
    TransparenceImage(copie, pourcentage);
    return 0;
}
