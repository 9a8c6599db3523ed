#include "JointaraImages.h"

#include "Ecriture.h"
#include "JointaraModeles.h"
#include "JointaraRendu.h"

#include <QFont>
#include <QMap>
#include <QPainter>
#include <QtMath>

#include <array>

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

namespace {

// Room kept round a letter, free of the parts and of the frame's other strokes.
constexpr int margeLettre = 2;

QRectF cadreLettre(QPointF place)
{
    return QRectF(place.x() - 8, place.y() - 8, 16, 16);
}

// The pixels a letter covers when drawn centred on `place`, those falling off
// the picture included (drawn on a wider ground, so that none is lost).
QList<QPoint> pixelsLettre(const QFont &police, const QString &lettre, QPointF place)
{
    constexpr int bord = 16;
    QImage essai(tailleImage + 2 * bord, tailleImage + 2 * bord, QImage::Format_RGB888);
    essai.fill(Qt::white);
    QPainter p(&essai);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(cadreLettre(place + QPointF(bord, bord)), Qt::AlignCenter, lettre);
    p.end();
    QList<QPoint> pixels;
    for (int y = 0; y < essai.height(); ++y)
        for (int x = 0; x < essai.width(); ++x)
            if (essai.pixelColor(x, y) != QColor(Qt::white))
                pixels.append(QPoint(x - bord, y - bord));
    return pixels;
}

// How many of the pictures a letter there would touch, parts within its margin
// counted; -1 where it would leave the picture or touch what the overlay draws.
int piecesTouchees(const QList<QPoint> &pixels, const QImage &overlay, const QList<QImage> &images)
{
    QList<bool> touchees(images.size(), false);
    for (const QPoint &pixel : pixels)
        for (int dy = -margeLettre; dy <= margeLettre; ++dy)
            for (int dx = -margeLettre; dx <= margeLettre; ++dx) {
                const QPoint q = pixel + QPoint(dx, dy);
                if (!overlay.rect().contains(q) || overlay.pixelColor(q) != couleurTransparente)
                    return -1;
                for (qsizetype k = 0; k < images.size(); ++k)
                    touchees[k] = touchees[k] || images[k].pixelColor(q) != QColor(Qt::white);
            }
    return int(touchees.count(true));
}

} // namespace

QImage overlay(int repere, int vue, const QList<QImage> &images)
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
        QList<QPointF> places; // where its letter may go, in order of preference
    };
    QList<Axe> axes;
    for (int i = 0; i < 3; ++i) {
        const QString lettre = QLatin1String(lettresTable[i]);
        const QString propre = axePropre(lettre, repere);
        QVector3D e(propre == QLatin1String("x"), propre == QLatin1String("y"), propre == QLatin1String("z"));
        e *= float(sensAxe(lettre, repere));
        axes.append({QPointF(QVector3D::dotProduct(e, v.droite), -QVector3D::dotProduct(e, v.haut)) * longueur,
                     QVector3D::dotProduct(e, v.versSpectateur),
                     i,
                     {}});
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
    for (Axe &a : axes) {
        const QColor c = couleursAxes[a.indice];
        const double l = std::hypot(a.vecteur.x(), a.vecteur.y());
        if (l > longueur * 0.3) {
            const QPointF bout = origine + a.vecteur;
            fleche(p, origine, bout, c);
            // Beyond the arrow's tip; where a part lies there, beside the tip on
            // either side of the arrow.
            const QPointF u = a.vecteur / l, n(-u.y(), u.x());
            a.places = {bout + u * 9, bout - u * 4 + n * 11, bout - u * 4 - n * 11};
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
            a.places = {origine + decalageBout, origine + QPointF(decalageBout.x(), -decalageBout.y())};
        }
    }
    // The letters once every stroke is drawn, so that none lies on another axis;
    // each at the place that falls on the fewest of the joints drawn in this
    // frame, and ringed with white, so that it reads where a part lies under it.
    for (const Axe &a : axes) {
        const QString lettre = QString(QLatin1Char(char('X' + a.indice)));
        int meilleure = -1, touchees = -1;
        for (int k = 0; k < a.places.size(); ++k) {
            const int n = piecesTouchees(pixelsLettre(p.font(), lettre, a.places[k]), image, images);
            if (n >= 0 && (touchees < 0 || n < touchees)) {
                meilleure = k;
                touchees = n;
            }
        }
        if (meilleure < 0)
            throw ErreurGeneration(QStringLiteral("Repère %1, vue %2 : la lettre %3 n'a pas de place dans l'image, "
                                                  "à l'écart des autres axes")
                                       .arg(repere)
                                       .arg(vue)
                                       .arg(lettre));
        const QRectF cadre = cadreLettre(a.places[meilleure]);
        p.setPen(Qt::white);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                p.drawText(cadre.translated(dx, dy), Qt::AlignCenter, lettre);
        p.setPen(couleursAxes[a.indice]);
        p.drawText(cadre, Qt::AlignCenter, lettre);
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
    QMap<Genre, std::array<QImage, 4>> images;
    for (Genre genre : genres)
        for (int vue = 0; vue < 4; ++vue) {
            images[genre][size_t(vue)] = image(genre, vue);
            enregistrerBmp(images[genre][size_t(vue)],
                           dossierRessource + QLatin1Char('/') + nomGenre(genre) + QLatin1String(suffixes[vue]));
        }
    const QList<Entree> entrees = catalogue();
    for (int repere = 1; repere <= 6; ++repere) {
        // An overlay is laid over the pictures of every joint drawn in its frame.
        QList<Genre> dansCeRepere;
        for (const Entree &e : entrees)
            if (e.repere == repere && !dansCeRepere.contains(e.genre))
                dansCeRepere.append(e.genre);
        for (int vue = 0; vue < 4; ++vue) {
            QList<QImage> dessous;
            for (Genre genre : dansCeRepere)
                dessous.append(images[genre][size_t(vue)]);
            const QString nom = vue == 0 ? QStringLiteral("/repere3d%1").arg(repere) + QStringLiteral("1.bmp")
                                         : QStringLiteral("/repere2d%1%2.bmp").arg(repere).arg(vue);
            enregistrerBmp(overlay(repere, vue, dessous), dossierRessource + nom);
        }
    }
}

} // namespace jointara
