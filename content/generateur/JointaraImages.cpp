#include "JointaraImages.h"

#include "Ecriture.h"
#include "JointaraModeles.h"
#include "JointaraRendu.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace jointara {

namespace {

constexpr double echelleImage = 1.75; // pixels per unit of the models
const QPointF centreImage(72, 70);

const QColor couleursAxes[3] = {QColor(210, 0, 0), QColor(0, 140, 0), QColor(0, 0, 220)};
const char *const lettresTable[3] = {"x", "y", "z"};

QFont policeLettres(int pixels)
{
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(pixels);
    police.setBold(true);
    police.setStyleStrategy(QFont::NoAntialias);
    return police;
}

// No standard joint: a question mark, clear of the frame in the bottom-left corner.
void dessinerNonNormalisee(QImage &image, int vue)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setBold(true);
    police.setPixelSize(vue == 0 ? 76 : 60);
    p.setFont(police);
    p.setPen(QColor(150, 150, 150));
    p.drawText(QRectF(40, 20, 100, 100), Qt::AlignCenter, QStringLiteral("?"));
    if (vue == 0) {
        police.setPixelSize(13);
        police.setBold(false);
        p.setFont(police);
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(0, 4, tailleImage, 20), Qt::AlignCenter, QStringLiteral("non normalisée"));
    }
}

// A line ending in a filled arrowhead, drawn without smoothing.
void fleche(QPainter &p, QPointF a, QPointF b, const QColor &c)
{
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::FlatCap));
    const QLineF ligne(a, b);
    const QLineF unite = ligne.unitVector();
    const QPointF d = unite.p2() - unite.p1();
    const QPointF n(-d.y(), d.x());
    const QPointF base = b - d * 8;
    p.drawLine(a, base);
    p.setPen(QPen(c, 1));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({b, base + n * 4, base - n * 4}));
}

} // namespace

QImage image(Genre genre, int vue)
{
    QImage resultat;
    if (genre == Genre::nonNormalisee) {
        resultat = QImage(tailleImage, tailleImage, QImage::Format_RGB888);
        resultat.fill(Qt::white);
        dessinerNonNormalisee(resultat, vue);
    } else {
        const Modele m = modele(genre);
        resultat = rendre({m.fixe, m.mobile}, Vue::numero(vue), tailleImage, echelleImage, centreImage);
    }
    if (resultat.pixelColor(0, tailleImage - 1) != QColor(Qt::white))
        throw ErreurGeneration(
            QStringLiteral("Image de la liaison %1 : le coin bas gauche n'est pas blanc").arg(nomGenre(genre)));
    return resultat.convertToFormat(QImage::Format_RGB888);
}

QImage overlay(int repere, int vue)
{
    QImage image(tailleImage, tailleImage, QImage::Format_RGB888);
    image.fill(couleurTransparente);
    const Vue v = Vue::numero(vue);
    const double longueur = vue == 0 ? 30 : 32;

    // Each of the table's axes along its own axis of the joint, in that frame.
    struct Axe
    {
        QPointF vecteur;
        double versSpectateur;
        int indice;
    };
    QList<Axe> axes;
    for (int i = 0; i < 3; ++i) {
        const QString lettre = QLatin1String(lettresTable[i]);
        const QString propre = axePropre(lettre, repere);
        QVector3D e(propre == QLatin1String("x"), propre == QLatin1String("y"), propre == QLatin1String("z"));
        e *= float(sensAxe(lettre, repere));
        axes.append({QPointF(QVector3D::dotProduct(e, v.droite), -QVector3D::dotProduct(e, v.haut)) * longueur,
                     QVector3D::dotProduct(e, v.versSpectateur), i});
    }
    // The frame sits in the bottom-left corner, its letters clear of the picture's edge.
    const QPointF decalageBout(-16, 14); // the letter of an axis square to the view, clear of its mark
    double minX = decalageBout.x() - 10, maxY = decalageBout.y() + 8;
    for (const Axe &a : axes) {
        const double l = std::hypot(a.vecteur.x(), a.vecteur.y());
        if (l <= longueur * 0.3)
            continue;
        const QPointF lettre = a.vecteur * (1 + 17 / l);
        minX = std::min(minX, lettre.x());
        maxY = std::max(maxY, lettre.y());
    }
    const QPointF origine(4 - minX, tailleImage - 6 - maxY);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(policeLettres(13));
    for (const Axe &a : axes) {
        const QColor c = couleursAxes[a.indice];
        const QString lettre = QString(QLatin1Char(char('X' + a.indice)));
        const double l = std::hypot(a.vecteur.x(), a.vecteur.y());
        QPointF placeLettre;
        if (l > longueur * 0.3) {
            const QPointF bout = origine + a.vecteur;
            fleche(p, origine, bout, c);
            placeLettre = bout + a.vecteur / l * 9;
        } else {
            // Square to the view: a dot when the axis comes toward the viewer, a
            // cross when it goes away.
            p.setPen(QPen(c, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(origine, 6, 6);
            if (a.versSpectateur > 0) {
                p.setBrush(c);
                p.setPen(QPen(c, 1));
                p.drawEllipse(origine, 2, 2);
            } else {
                p.drawLine(origine + QPointF(-4, -4), origine + QPointF(4, 4));
                p.drawLine(origine + QPointF(-4, 4), origine + QPointF(4, -4));
            }
            placeLettre = origine + decalageBout;
            const QRectF marque(origine - QPointF(7, 7), QSizeF(14, 14));
            const QRectF texte = QFontMetricsF(p.font())
                                     .boundingRect(QRectF(placeLettre.x() - 8, placeLettre.y() - 8, 16, 16),
                                                   Qt::AlignCenter, lettre);
            if (texte.intersects(marque))
                throw ErreurGeneration(
                    QStringLiteral("Repère %1 : la lettre %2 couvre la marque de son axe").arg(repere).arg(lettre));
        }
        p.setPen(c);
        p.drawText(QRectF(placeLettre.x() - 8, placeLettre.y() - 8, 16, 16), Qt::AlignCenter, lettre);
    }
    p.end();
    if (image.pixelColor(0, tailleImage - 1) != couleurTransparente)
        throw ErreurGeneration(QStringLiteral("Repère %1 : le coin bas gauche n'est pas transparent").arg(repere));
    return image;
}

void ecrireImages(const QString &dossierRessource)
{
    static const char *const suffixes[4] = {"-3d1.bmp", "-2d1.bmp", "-2d2.bmp", "-2d3.bmp"};
    QList<Genre> genres = genresNormalises();
    genres.append(Genre::nonNormalisee);
    for (Genre genre : genres)
        for (int vue = 0; vue < 4; ++vue)
            enregistrerBmp(image(genre, vue),
                           dossierRessource + QLatin1Char('/') + nomGenre(genre) + QLatin1String(suffixes[vue]));
    for (int repere = 1; repere <= 6; ++repere) {
        enregistrerBmp(overlay(repere, 0),
                       dossierRessource + QStringLiteral("/repere3d%1").arg(repere) + QStringLiteral("1.bmp"));
        for (int vue = 1; vue <= 3; ++vue)
            enregistrerBmp(overlay(repere, vue),
                           dossierRessource + QStringLiteral("/repere2d%1%2.bmp").arg(repere).arg(vue));
    }
}

} // namespace jointara
