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

namespace {

ErreurPlateforme echecEnregistrement(const QString &chemin, const QString &raison)
{
    return ErreurPlateforme(
        QStringLiteral("Le fichier image \"%1\" ne peut pas être enregistré : %2").arg(chemin, raison));
}

// Writes through a temporary file renamed over the target once complete.
void enregistrerAuFormat(const QImage &image, const QString &chemin, const char *format, int qualite)
{
    const auto echec = [&chemin](const QString &raison) { return echecEnregistrement(chemin, raison); };
    if (image.isNull())
        throw echec(QStringLiteral("l'image est vide."));
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        throw echec(fichier.errorString());
    QImageWriter ecrivain(&fichier, format);
    if (qualite >= 0)
        ecrivain.setQuality(qualite);
    if (!ecrivain.write(En24Bits(image))) {
        fichier.cancelWriting();
        throw echec(ecrivain.errorString());
    }
    if (!fichier.commit())
        throw echec(fichier.errorString());
}

} // namespace

void EnregistrerBitmap(const QImage &image, const QString &chemin)
{
    enregistrerAuFormat(image, chemin, "bmp", -1);
}

void EnregistrerImage(const QImage &image, const QString &chemin)
{
    const QString nom = QFileInfo(chemin).fileName();
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    const QString extension = point < 0 ? QString() : nom.mid(point + 1).toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        enregistrerAuFormat(image, chemin, "jpeg", 95);
    else if (extension == QLatin1String("bmp"))
        enregistrerAuFormat(image, chemin, "bmp", -1);
    else
        throw echecEnregistrement(chemin, QStringLiteral("son extension ne nomme aucun format d'image connu "
                                                         "(\".jpg\", \".jpeg\" ou \".bmp\")."));
}

QImage NouveauBitmap(int largeur, int hauteur)
{
    QImage image(qMax(0, largeur), qMax(0, hauteur), QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}
