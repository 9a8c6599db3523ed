#include "DessinMecanisme.h"

#include "Ecriture.h"
#include "Trace.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

namespace mecanisme {

namespace {

QPainterPath partieVue(const Description &d, const QList<int> &dessinees, int rang)
{
    QPainterPath vu = d.formes[dessinees[rang]].contour;
    for (int j = rang + 1; j < dessinees.size(); ++j)
        vu = vu.subtracted(d.formes[dessinees[j]].contour);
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
    if (!lisse)
        f.setStyleStrategy(QFont::NoAntialias);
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

void dessinerSection(QPainter &p, const Description &d, const QList<int> &dessinees, const StyleDessin &style)
{
    const double e = style.epaisseur;
    QList<QPainterPath> vus;
    for (int rang = 0; rang < dessinees.size(); ++rang)
        vus.append(partieVue(d, dessinees, rang));
    for (int rang = 0; rang < dessinees.size(); ++rang) {
        const Forme &f = d.formes[dessinees[rang]];
        if (f.pasHachure > 0)
            hachurer(p, vus[rang], f.angleHachure, f.pasHachure, e * 0.5);
    }
    // Thin lines (thread roots), seen only where a shape of their piece is.
    for (const TraitFin &t : d.traitsFins) {
        QPainterPath vu;
        for (int rang = 0; rang < dessinees.size(); ++rang)
            if (d.formes[dessinees[rang]].piece == t.piece)
                vu = vu.united(vus[rang]);
        if (vu.isEmpty())
            continue;
        p.save();
        p.setClipPath(vu, Qt::IntersectClip);
        p.setPen(stylo(e * 0.5));
        p.drawLine(t.ligne);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(stylo(e));
    for (const QPainterPath &vu : vus)
        p.drawPath(vu);
    if (style.axes) {
        for (const Axe &a : d.axes) {
            const bool dessinee = std::any_of(dessinees.begin(), dessinees.end(),
                                              [&](int i) { return d.formes[i].piece == a.piece; });
            if (dessinee)
                traitAxe(p, a.ligne.p1(), a.ligne.p2(), e * 0.5);
        }
    }
}

void dessinerBulles(QPainter &p, const Description &d, bool lisse)
{
    p.setFont(police(15, true, lisse));
    for (const Piece &piece : d.pieces) {
        const QPointF cible = piece.repere, centre = piece.bulle;
        const QLineF ligne(centre, cible);
        const QPointF bord = ligne.pointAt(rayonBulle / ligne.length());
        p.setPen(stylo(1));
        p.drawLine(bord, cible);
        p.setBrush(Qt::black);
        p.drawEllipse(cible, 2.5, 2.5);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, rayonBulle, rayonBulle);
        p.drawText(QRectF(centre.x() - rayonBulle, centre.y() - rayonBulle, 2 * rayonBulle, 2 * rayonBulle),
                   Qt::AlignCenter, QString::number(piece.numero));
    }
    p.setBrush(Qt::NoBrush);
}

void dessinerCartouche(QPainter &p, const Description &d, bool lisse)
{
    // Title on top; below it the view, the scale, the sheet's format and the
    // symbol of the projection method.
    const QRectF cadre = cadreCartouche(d);
    const double x = cadre.left(), y = cadre.top(), haut = 32;
    const double colonnes[] = {150, 90, 40, 80};
    p.setPen(stylo(2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cadre);
    p.setPen(stylo(1));
    p.drawLine(QPointF(x, y + haut), QPointF(cadre.right(), y + haut));
    QList<QRectF> cases;
    double gauche = x;
    for (double largeur : colonnes) {
        cases.append(QRectF(gauche, y + haut, largeur, cadre.height() - haut));
        gauche += largeur;
        if (gauche < cadre.right() - 1)
            p.drawLine(QPointF(gauche, y + haut), QPointF(gauche, cadre.bottom()));
    }
    p.setFont(police(17, true, lisse));
    p.drawText(QRectF(x, y, cadre.width(), haut), Qt::AlignCenter, d.titre);
    p.setFont(police(13, false, lisse));
    p.drawText(cases[0].adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, d.vue);
    p.drawText(cases[1], Qt::AlignCenter, d.echelle);
    p.setFont(police(15, true, lisse));
    p.drawText(cases[2], Qt::AlignCenter, d.format);
    dessinerSymboleProjection(p, cases[3]);
}

void dessinerSymboleProjection(QPainter &p, const QRectF &cadre)
{
    // The European method (first angle): a truncated cone seen from the front,
    // and on its right its view from the left, two circles, the small end's
    // facing the viewer.
    const double petit = 6, grand = 12, longueur = 24, ecart = 9;
    const double largeur = longueur + ecart + 2 * grand;
    const double x = cadre.center().x() - largeur / 2, cy = cadre.center().y();
    const QPointF centre(x + longueur + ecart + grand, cy);
    p.setPen(stylo(1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{x, cy - petit}, {x + longueur, cy - grand}, {x + longueur, cy + grand}, {x, cy + petit}}));
    p.drawEllipse(centre, grand, grand);
    p.drawEllipse(centre, petit, petit);
    traitAxe(p, QPointF(x - 4, cy), QPointF(centre.x() + grand + 4, cy), 1);
    traitAxe(p, QPointF(centre.x(), cy - grand - 4), QPointF(centre.x(), cy + grand + 4), 1);
}

QList<int> toutesLesFormes(const Description &d)
{
    QList<int> toutes;
    for (int i = 0; i < d.formes.size(); ++i)
        toutes.append(i);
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

QImage plan(const Mecanisme &m)
{
    const Description &d = m.d();
    QImage image(d.taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    trace::preparer(p);
    dessinerSection(p, d, toutesLesFormes(d), StyleDessin{2, true});
    dessinerBulles(p, d, false);
    dessinerCartouche(p, d, false);
    p.end();
    return noirEtBlanc(image);
}

QImage trame(const Mecanisme &m, const QList<QColor> &couleurZone)
{
    const Decoupage &d = m.decoupage();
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

QImage trameZones(const Mecanisme &m)
{
    QList<QColor> c;
    for (const Zone &z : m.decoupage().zones)
        c.append(z.cle);
    return trame(m, c);
}

QImage tramePieces(const Mecanisme &m)
{
    QList<QColor> c;
    for (int z = 0; z < m.decoupage().zones.size(); ++z)
        c.append(clePiece(m.pieceDeZone(z)));
    // The presentation answers a click on a part's number as on the part: each
    // balloon, its circle and its inside (not its leader), in its part's key.
    QImage image = trame(m, c).convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    trace::preparer(p);
    p.setPen(Qt::NoPen);
    const QList<Piece> &pieces = m.d().pieces;
    for (int i = 0; i < pieces.size(); ++i) {
        p.setBrush(clePiece(i));
        p.drawEllipse(QPointF(pieces[i].bulle), rayonBulleCle, rayonBulleCle);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage trameClasses(const Mecanisme &m)
{
    QList<QColor> c;
    for (int z = 0; z < m.decoupage().zones.size(); ++z)
        c.append(cleClasse(m.classeDeZone(z)));
    return trame(m, c);
}

QImage dessinClasse(const Mecanisme &m, int classe)
{
    const Description &d = m.d();
    // One scale for every class so that the pupil sees the parts' true sizes;
    // room is left for the colour square (top left) and the bâti mark (bottom right).
    const double echelle = d.echelleClasses;
    constexpr int margeHaut = 14, margeBas = 26;
    QList<int> dessinees;
    QRectF boite;
    for (int i = 0; i < d.formes.size(); ++i) {
        if (d.formes[i].classe != classe)
            continue;
        dessinees.append(i);
        boite = boite.united(d.formes[i].contour.boundingRect());
    }
    if (dessinees.isEmpty())
        throw ErreurGeneration(QStringLiteral("Classe %1 sans pièce").arg(classe + 1));
    auto versImage = [&](QPointF q) { return (q - boite.topLeft()) * echelle + QPointF(margeHaut, margeHaut); };

    // The number of each part in a small balloon joined to it: where the drawing's
    // own balloon points, moved a little toward that balloon; for another copy of
    // the part (its balloon points elsewhere), just right of the copy.
    struct Etiquette
    {
        QPointF cible, centre;
        int numero;
    };
    QList<Etiquette> etiquettes;
    QList<int> numerotees;
    double droite = 0;
    for (int i : dessinees) {
        const int piece = d.formes[i].piece;
        if (numerotees.contains(piece))
            continue;
        numerotees.append(piece);
        const QPointF repere = d.pieces[piece].repere;
        bool dedans = false;
        for (int j : dessinees)
            dedans = dedans || (d.formes[j].piece == piece && d.formes[j].contour.contains(repere));
        Etiquette e{{}, {}, d.pieces[piece].numero};
        if (dedans) {
            const QLineF versBulle(repere, d.pieces[piece].bulle);
            e.cible = versImage(repere);
            e.centre = e.cible + (versBulle.p2() - versBulle.p1()) / versBulle.length() * 16.0;
        } else {
            const QRectF copie = d.formes[i].contour.boundingRect();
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
    dessinerSection(p, d, dessinees, StyleDessin{1.6 / echelle, false});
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

} // namespace mecanisme
