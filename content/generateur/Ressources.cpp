#include "Ressources.h"

#include "Ecriture.h"
#include "Trace.h"
#include "commun/GrapheFichier.h"

#include <QFont>

namespace ressources {

namespace {

// The diagram window's class buttons show this glyph until a graph is opened,
// then paint it over with the class colour; it is drawn transparent on its
// bottom-left pixel, which stays white. 24 × 24, the size of the buttons' face.
QImage glypheVide()
{
    // Smaller than the 24 x 24 button, so that the button's own frame stays
    // visible around the class swatch and a pressed class can be told apart.
    QImage image(18, 18, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    trace::preparer(p);
    trace::rectangle(p, 2, 2, 15, 15, QColor(212, 212, 212));
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(3, 14, 14, 3);
    p.end();
    return image;
}

// A class of a graph made without mechanism: its number in a frame.
QImage classeNumerotee(int numero)
{
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    trace::preparer(p);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 1, 77, 57));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(34);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.drawText(QRect(0, 0, 80, 60), Qt::AlignCenter, QString::number(numero));
    p.end();
    return image;
}

} // namespace

void ecrireRessources(const QString &dossierInstallation)
{
    enregistrerBmp(glypheVide(), dossierInstallation + QStringLiteral("/ressource/SchemaCinematique/vide.bmp"));
    const QString sansMecanisme = dossierInstallation + QStringLiteral("/sansmecanisme/");
    // A new graph has up to as many classes as the graph file holds.
    for (int i = 1; i <= MaxCe; ++i)
        enregistrerBmp(classeNumerotee(i), sansMecanisme + QStringLiteral("graphe_des_liaisons/%1.bmp").arg(i));
    FichierIni condition;
    condition.ecrire(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), 0);
    condition.ecrire(QStringLiteral("TRAME"), QStringLiteral("Type"), 2);
    condition.enregistrer(sansMecanisme + QStringLiteral("schema_cinematique/condition.inf"));
}

} // namespace ressources
