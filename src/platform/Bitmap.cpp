#include "platform/Bitmap.h"

#include "platform/ErreurPlateforme.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

QImage En24Bits(const QImage &image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB888)
        return image;
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage ChargerBitmap(const QString &chemin)
{
    if (!QFileInfo(chemin).isFile())
        throw ErreurPlateforme(QStringLiteral("Le fichier image \"%1\" est introuvable.").arg(chemin));
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    const QImage image = lecteur.read();
    if (image.isNull())
        throw ErreurPlateforme(QStringLiteral("Le fichier image \"%1\" ne peut pas être lu : %2")
                                   .arg(chemin, lecteur.errorString()));
    return En24Bits(image);
}

void EnregistrerBitmap(const QImage &image, const QString &chemin)
{
    const auto echec = [&chemin](const QString &raison) {
        return ErreurPlateforme(QStringLiteral("Le fichier image \"%1\" ne peut pas être enregistré : %2")
                                    .arg(chemin, raison));
    };
    if (image.isNull())
        throw echec(QStringLiteral("l'image est vide."));
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        throw echec(fichier.errorString());
    QImageWriter ecrivain(&fichier, "bmp");
    if (!ecrivain.write(En24Bits(image))) {
        fichier.cancelWriting();
        throw echec(ecrivain.errorString());
    }
    if (!fichier.commit())
        throw echec(fichier.errorString());
}

QImage NouveauBitmap(int largeur, int hauteur)
{
    QImage image(qMax(0, largeur), qMax(0, hauteur), QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}
