// The vice's pictures: the technical drawing (black on white, hatching, balloons),
// the key pictures made from the same zones, and each class drawn alone.

#include "Etau.h"
#include "EtauDessin.h"

#include "Ecriture.h"
#include "Trace.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

namespace etau {

namespace {

QPainterPath partieVue(const QList<int> &dessinees, int rang)
{
    QPainterPath vu = formes()[dessinees[rang]].contour;
    for (int j = rang + 1; j < dessinees.size(); ++j)
        vu = vu.subtracted(formes()[dessinees[j]].contour);
    return vu;
}

void hachurer(QPainter &p, const QPainterPath &zone, double angle, double pas, double epaisseur)
{
    const QRectF boite = zone.boundingRect();
    const QPointF centre = boite.center();
    const double demi = std::hypot(boite.width(), boite.height()) / 2 + pas;
    const double a = qDegreesToRadians(angle);
    const QPointF direction(qCos(a), -qSin(a));
    const QPointF normale(qSin(a), qCos(a));
    p.save();
    p.setClipPath(zone, Qt::IntersectClip);
    p.setPen(QPen(Qt::black, epaisseur));
    for (double d = -demi; d <= demi; d += pas) {
        const QPointF o = centre + normale * d;
        p.drawLine(o - direction * demi, o + direction * demi);
    }
    p.restore();
}

QPen stylo(double epaisseur, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(Qt::black, epaisseur, style, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

QFont police(int pixels, bool gras, bool lisse)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    if (!lisse) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void traitAxe(QPainter &p, QPointF a, QPointF b, double epaisseur)
{
    QPen pen = stylo(epaisseur);
    pen.setDashPattern({12, 3, 2, 3});
    p.setPen(pen);
    p.drawLine(a, b);
}

} // namespace

void dessinerSection(QPainter &p, const QList<int> &dessinees, const StyleDessin &style)
{
    const double e = style.epaisseur;
    for (int rang = 0; rang < dessinees.size(); ++rang) {
        const Forme &f = formes()[dessinees[rang]];
        if (f.pasHachure > 0)
            hachurer(p, partieVue(dessinees, rang), f.angleHachure, f.pasHachure, e * 0.5);
    }
    // Thin lines: thread roots, seen only where their shape is.
    for (int rang = 0; rang < dessinees.size(); ++rang) {
        const Forme &f = formes()[dessinees[rang]];
        const QPainterPath vu = partieVue(dessinees, rang);
        p.save();
        p.setClipPath(vu, Qt::IntersectClip);
        p.setPen(stylo(e * 0.5));
        if (pieces()[f.piece].numero == 3) {
            p.drawLine(QPointF(470, 316), QPointF(787, 316));
            p.drawLine(QPointF(470, 344), QPointF(787, 344));
            p.drawLine(QPointF(470, 312), QPointF(470, 348));
        } else if (pieces()[f.piece].numero == 7) {
            const QRectF b = f.contour.boundingRect();
            const double y = b.center().y();
            p.drawLine(QPointF(b.left() + 9, y - 3.5), QPointF(b.right() - 9, y - 3.5));
            p.drawLine(QPointF(b.left() + 9, y + 3.5), QPointF(b.right() - 9, y + 3.5));
        }
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(stylo(e));
    for (int rang = 0; rang < dessinees.size(); ++rang)
        p.drawPath(partieVue(dessinees, rang));
    if (style.axes) {
        bool vis = false, levier = false;
        for (int i : dessinees) {
            vis = vis || pieces()[formes()[i].piece].numero == 3;
            levier = levier || pieces()[formes()[i].piece].numero == 4;
        }
        if (vis) traitAxe(p, QPointF(188, 330), QPointF(806, 330), e * 0.5);
        if (levier) traitAxe(p, QPointF(240, 128), QPointF(240, 532), e * 0.5);
    }
}

void dessinerBulles(QPainter &p, bool lisse)
{
    p.setFont(police(15, true, lisse));
    for (const Piece &piece : pieces()) {
        const QPointF cible = piece.repere, centre = piece.bulle;
        const QLineF ligne(centre, cible);
        const QPointF bord = ligne.pointAt(13.0 / ligne.length());
        p.setPen(stylo(1));
        p.drawLine(bord, cible);
        p.setBrush(Qt::black);
        p.drawEllipse(cible, 2.5, 2.5);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 13, 13);
        p.drawText(QRectF(centre.x() - 13, centre.y() - 13, 26, 26), Qt::AlignCenter, QString::number(piece.numero));
    }
    p.setBrush(Qt::NoBrush);
}

void dessinerCartouche(QPainter &p, bool lisse)
{
    p.setPen(stylo(2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(590, 520, 300, 72));
    p.setPen(stylo(1));
    p.drawLine(QPointF(590, 552), QPointF(890, 552));
    p.drawLine(QPointF(760, 552), QPointF(760, 592));
    p.setFont(police(17, true, lisse));
    p.drawText(QRectF(590, 520, 300, 32), Qt::AlignCenter, QStringLiteral("ÉTAU DE SERRAGE"));
    p.setFont(police(13, false, lisse));
    p.drawText(QRectF(598, 552, 162, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Coupe longitudinale"));
    p.drawText(QRectF(760, 552, 130, 40), Qt::AlignCenter, QStringLiteral("Échelle 1:2"));
}

QList<int> toutesLesFormes()
{
    QList<int> toutes;
    for (int i = 0; i < formes().size(); ++i) toutes.append(i);
    return toutes;
}

namespace {

// Pure black and white: the programs draw the drawing transparent on its white
// and AND it over colours, so no grey may remain.
QImage noirEtBlanc(const QImage &image)
{
    QImage r = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(r.scanLine(y));
        for (int x = 0; x < r.width(); ++x)
            ligne[x] = qGray(ligne[x]) < 160 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return r.convertToFormat(QImage::Format_RGB888);
}

} // namespace

QImage plan()
{
    QImage image(tailleDessin(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    trace::preparer(p);
    dessinerSection(p, toutesLesFormes(), StyleDessin{2, true});
    dessinerBulles(p, false);
    dessinerCartouche(p, false);
    p.end();
    return noirEtBlanc(image);
}

QImage trame(const QList<QColor> &couleurZone)
{
    const Decoupage &d = decoupage();
    QImage image(d.largeur, d.hauteur, QImage::Format_RGB32);
    for (int y = 0; y < d.hauteur; ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < d.largeur; ++x) {
            const int v = d.pixels[y * d.largeur + x];
            ligne[x] = v > 0 ? couleurZone[v - 1].rgb() : v == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage trameZones()
{
    QList<QColor> c;
    for (const Zone &z : decoupage().zones) c.append(z.cle);
    return trame(c);
}

QImage tramePieces()
{
    QList<QColor> c;
    for (const Zone &z : decoupage().zones) c.append(clePiece(formes()[z.forme].piece));
    return trame(c);
}

QImage trameClasses()
{
    QList<QColor> c;
    for (const Zone &z : decoupage().zones) c.append(cleClasse(formes()[z.forme].classe));
    return trame(c);
}

QImage dessinClasse(int classe)
{
    // One scale for every class so that the pupil sees the parts' true sizes;
    // room is left for the colour square (top left) and the bâti mark (bottom right).
    constexpr double echelle = 0.42;
    constexpr int margeHaut = 14, margeBas = 26;
    QList<int> dessinees;
    QRectF boite;
    for (int i = 0; i < formes().size(); ++i) {
        if (formes()[i].classe != classe) continue;
        dessinees.append(i);
        boite = boite.united(formes()[i].contour.boundingRect());
    }
    if (dessinees.isEmpty())
        throw ErreurGeneration(QStringLiteral("Classe %1 sans pièce").arg(classe + 1));
    auto versImage = [&](QPointF q) { return (q - boite.topLeft()) * echelle + QPointF(margeHaut, margeHaut); };

    // The number of each part in a small balloon joined to it: where the drawing's
    // own balloon points, moved a little toward that balloon; for another copy of
    // the part (its balloon points elsewhere), just right of the copy.
    struct Etiquette { QPointF cible, centre; int numero; };
    QList<Etiquette> etiquettes;
    QList<int> numerotees;
    double droite = 0;
    for (int i : dessinees) {
        const int piece = formes()[i].piece;
        if (numerotees.contains(piece)) continue;
        numerotees.append(piece);
        const QPointF repere = pieces()[piece].repere;
        bool dedans = false;
        for (int j : dessinees)
            dedans = dedans || (formes()[j].piece == piece && formes()[j].contour.contains(repere));
        Etiquette e{{}, {}, pieces()[piece].numero};
        if (dedans) {
            const QLineF versBulle(repere, pieces()[piece].bulle);
            e.cible = versImage(repere);
            e.centre = e.cible + (versBulle.p2() - versBulle.p1()) / versBulle.length() * 16.0;
        } else {
            const QRectF copie = formes()[i].contour.boundingRect();
            e.cible = versImage(QPointF(copie.right() - 2, copie.center().y()));
            e.centre = e.cible + QPointF(16, 0);
        }
        droite = qMax(droite, e.centre.x() + 9);
        etiquettes.append(e);
    }
    const int largeur = qMax(qCeil(boite.width() * echelle) + margeHaut + margeBas, qCeil(droite));
    const QSize taille(largeur, qCeil(boite.height() * echelle) + margeHaut + margeBas);
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(margeHaut, margeHaut);
    p.scale(echelle, echelle);
    p.translate(-boite.topLeft());
    dessinerSection(p, dessinees, StyleDessin{1.6 / echelle, false});
    p.resetTransform();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    for (Etiquette &e : etiquettes) {
        e.centre.setX(qBound(8.0, e.centre.x(), image.width() - 9.0));
        e.centre.setY(qBound(8.0, e.centre.y(), image.height() - 9.0));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(e.cible, e.centre);
        p.setBrush(Qt::white);
        p.drawEllipse(e.centre, 7.5, 7.5);
        p.drawText(QRectF(e.centre.x() - 8, e.centre.y() - 8, 16, 16), Qt::AlignCenter, QString::number(e.numero));
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace etau
