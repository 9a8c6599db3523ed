#include "Etau.h"

#include "Ecriture.h"
#include "Trace.h"

#include <QPainter>
#include <QSet>

namespace etau {

namespace {

// Screw axis height and radii of the section (pixels of the drawing).
constexpr int axe = 330;
constexpr int rayonVis = 18;

QPainterPath rect(int x0, int y0, int x1, int y1)
{
    QPainterPath p;
    p.addRect(QRectF(x0, y0, x1 - x0, y1 - y0));
    return p;
}

QPainterPath poly(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

QPainterPath cercle(QPointF c, double r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Countersunk screw holding a jaw plate; the head lies in the plate's face at x
// and the shank goes into the jaw in direction sens (+1 right, -1 left).
QPainterPath visFraisee(int x, int y, int sens)
{
    return poly({{double(x), y - 9.0}, {x + 9.0 * sens, y - 5.0}, {x + 66.0 * sens, y - 5.0},
                 {x + 66.0 * sens, y + 5.0}, {x + 9.0 * sens, y + 5.0}, {double(x), y + 9.0}});
}

enum NumeroPiece { corps, morsMobile, vis, levier, embout, morsRapporte, visFixation, bague, goupille };
enum NumeroClasse { bati, classeMorsMobile, classeVis, classeLevier };

} // namespace

QSize tailleDessin() { return QSize(900, 600); }

const QList<Piece> &pieces()
{
    static const QList<Piece> liste = {
        {1, QStringLiteral("Corps"), 1, QStringLiteral("EN-GJL-250"),
         QStringLiteral("Mors fixe venu de fonderie, semelle fixée sur l'établi"), {720, 420}, {850, 400}},
        {2, QStringLiteral("Mors mobile"), 1, QStringLiteral("EN-GJL-250"),
         QStringLiteral("Guidé en translation sur la glissière du corps"), {340, 220}, {300, 70}},
        {3, QStringLiteral("Vis de manœuvre"), 1, QStringLiteral("C35"),
         QStringLiteral("Filetage trapézoïdal Tr 22 × 5"), {540, 322}, {540, 210}},
        {4, QStringLiteral("Levier de manœuvre"), 1, QStringLiteral("S235"),
         QStringLiteral("Coulisse librement dans la tête de la vis"), {240, 230}, {140, 250}},
        {5, QStringLiteral("Embout"), 2, QStringLiteral("S235"),
         QStringLiteral("Emmanché à force en bout du levier"), {246, 505}, {140, 540}},
        {6, QStringLiteral("Mors rapporté"), 2, QStringLiteral("C45"),
         QStringLiteral("Trempé, face de serrage striée"), {630, 150}, {600, 70}},
        {7, QStringLiteral("Vis à tête fraisée"), 4, QStringLiteral("Acier classe 8.8"),
         QStringLiteral("M6 – 16, fixe un mors rapporté"), {624, 250}, {560, 270}},
        {8, QStringLiteral("Bague d'arrêt"), 1, QStringLiteral("C35"),
         QStringLiteral("Arrête la vis en translation dans le mors mobile"), {452, 303}, {490, 160}},
        {9, QStringLiteral("Goupille élastique"), 1, QStringLiteral("Acier à ressort"),
         QStringLiteral("Ø 5 × 40, lie la bague d'arrêt à la vis"), {435, 330}, {500, 372}},
    };
    return liste;
}

const QList<Classe> &classes()
{
    static const QList<Classe> liste = {
        {QStringLiteral("Bâti"),
         QStringLiteral("Bâti : corps 1, mors rapporté 6 et vis 7 du mors fixe"), QColor(0, 0, 255)},
        {QStringLiteral("Mors mobile"),
         QStringLiteral("Mors mobile : mors mobile 2, mors rapporté 6 et vis 7 du mors mobile"), QColor(255, 0, 0)},
        {QStringLiteral("Vis de manœuvre"),
         QStringLiteral("Vis de manœuvre : vis 3, bague d'arrêt 8 et goupille 9"), QColor(0, 128, 0)},
        {QStringLiteral("Levier de manœuvre"),
         QStringLiteral("Levier de manœuvre : levier 4 et ses deux embouts 5"), QColor(255, 0, 255)},
    };
    return liste;
}

const QList<Liaison> &liaisons()
{
    // Glissière of axis x between body and mobile jaw; helical joint of axis x
    // between body and screw (the thread of the body); pivot of axis x between
    // mobile jaw and screw (head on one face, stop collar on the other); sliding
    // pivot of the handle in the screw's head, its axis vertical on the drawing.
    static const QList<Liaison> liste = {
        {1, 2, 2, 1, 0},
        {1, 3, 3, 1, 0},
        {2, 3, 1, 1, 0},
        {3, 4, 4, 1, 90},
    };
    return liste;
}

const QList<Forme> &formes()
{
    static const QList<Forme> liste = [] {
        const int h = axe - rayonVis, b = axe + rayonVis;  // 312, 348
        QList<Forme> f;
        f.append({corps, bati,
                  rect(270, 390, 760, 450).united(rect(640, 130, 760, 390)).united(rect(580, 450, 800, 476))
                      .subtracted(rect(640, h, 760, b)),
                  45, 9});
        f.append({morsMobile, classeMorsMobile,
                  rect(280, 130, 410, 390).united(rect(280, 366, 420, 390)).subtracted(rect(280, h, 420, b)),
                  135, 9});
        // The jaw's lip that hooks under the body's slideway, seen beyond the
        // section plane: not cut, so not hatched.
        f.append({morsMobile, classeMorsMobile, rect(280, 450, 420, 468), 0, 0});
        f.append({morsRapporte, bati, rect(620, 140, 640, 290), 45, 4});
        f.append({morsRapporte, classeMorsMobile, rect(410, 140, 430, 290), 45, 4});
        for (int y : {180, 250}) {
            f.append({visFixation, bati, visFraisee(620, y, +1), 0, 0});
            f.append({visFixation, classeMorsMobile, visFraisee(430, y, -1), 0, 0});
        }
        const QPainterPath tete = poly({{205, 290}, {280, 290}, {280, 370}, {205, 370}, {200, 365}, {200, 295}});
        const QPainterPath tige = poly({{280.0, double(h)}, {786.0, double(h)}, {790.0, h + 4.0},
                                        {790.0, b - 4.0}, {786.0, double(b)}, {280.0, double(b)}});
        f.append({vis, classeVis, tete.united(tige).subtracted(rect(232, 290, 248, 370)), 0, 0});
        f.append({bague, classeVis, rect(410, 298, 460, 362).subtracted(rect(400, h, 470, b)), 45, 5});
        f.append({goupille, classeVis, cercle(QPointF(435, axe), 6), 135, 3});
        f.append({levier, classeLevier, rect(232, 150, 248, 510), 0, 0});
        f.append({embout, classeLevier, cercle(QPointF(240, 150), 14), 45, 4});
        f.append({embout, classeLevier, cercle(QPointF(240, 510), 14), 45, 4});
        return f;
    }();
    return liste;
}

namespace {

QColor couleurDistincte(int i, int saturation, int valeur, int decalage)
{
    return QColor::fromHsv((decalage + i * 47) % 360, saturation, valeur);
}

// Each shape's area, later shapes hiding earlier ones, with the outlines of what
// is seen of each shape drawn in black over them.
QImage etiquettes()
{
    const QList<Forme> &f = formes();
    QImage image(tailleDessin(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    trace::preparer(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < f.size(); ++i) {
        p.setBrush(QColor::fromRgb(0, 0, i + 1));
        p.drawPath(f[i].contour);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < f.size(); ++i) {
        QPainterPath vu = f[i].contour;
        for (int j = i + 1; j < f.size(); ++j)
            vu = vu.subtracted(f[j].contour);
        p.drawPath(vu);
    }
    return image;
}

} // namespace

const Decoupage &decoupage()
{
    static const Decoupage d = [] {
        const QImage image = etiquettes();
        Decoupage r;
        r.largeur = image.width();
        r.hauteur = image.height();
        r.pixels.fill(0, r.largeur * r.hauteur);
        // Connected areas of each shape (4-neighbours); tiny slivers along outlines
        // count as lines.
        QList<int> composante(r.largeur * r.hauteur, -1);
        struct Trouvee { int forme; int taille; QPoint coin; QList<int> pixels; };
        QList<Trouvee> trouvees;
        auto forme = [&](int index) {
            const QRgb c = reinterpret_cast<const QRgb *>(image.constScanLine(index / r.largeur))[index % r.largeur];
            if ((c & 0xFFFFFFu) == 0xFFFFFFu || (c & 0xFFFFFFu) == 0) return -1;
            return int(qBlue(c)) - 1;
        };
        for (int i = 0; i < r.largeur * r.hauteur; ++i) {
            const int fi = forme(i);
            if (fi < 0 || composante[i] >= 0) continue;
            Trouvee t{fi, 0, QPoint(i % r.largeur, i / r.largeur), {}};
            QList<int> pile = {i};
            composante[i] = int(trouvees.size());
            while (!pile.isEmpty()) {
                const int k = pile.takeLast();
                t.pixels.append(k);
                const int x = k % r.largeur, y = k / r.largeur;
                const int voisins[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto &v : voisins) {
                    if (v[0] < 0 || v[1] < 0 || v[0] >= r.largeur || v[1] >= r.hauteur) continue;
                    const int n = v[1] * r.largeur + v[0];
                    if (composante[n] < 0 && forme(n) == fi) {
                        composante[n] = composante[i];
                        pile.append(n);
                    }
                }
            }
            t.taille = int(t.pixels.size());
            trouvees.append(t);
        }
        // Zones numbered part by part in the order of the parts list, then from
        // top to bottom and left to right.
        QList<int> ordre;
        for (int i = 0; i < trouvees.size(); ++i)
            if (trouvees[i].taille >= 30) ordre.append(i);
        std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
            const Trouvee &ta = trouvees[a], &tb = trouvees[b];
            const int pa = formes()[ta.forme].piece, pb = formes()[tb.forme].piece;
            if (pa != pb) return pa < pb;
            if (ta.coin.y() != tb.coin.y()) return ta.coin.y() < tb.coin.y();
            return ta.coin.x() < tb.coin.x();
        });
        QSet<QRgb> vues;
        // Lines, and slivers too small to be a zone, are black in the key pictures.
        for (int i = 0; i < r.largeur * r.hauteur; ++i) {
            const QRgb c = reinterpret_cast<const QRgb *>(image.constScanLine(i / r.largeur))[i % r.largeur];
            if ((c & 0xFFFFFFu) != 0xFFFFFFu) r.pixels[i] = -1;
        }
        for (int n = 0; n < ordre.size(); ++n) {
            const Trouvee &t = trouvees[ordre[n]];
            const QColor cle = couleurDistincte(n, 190, 235, 11);
            if (vues.contains(cle.rgb()) || cle == QColor(Qt::white) || cle == QColor(Qt::black))
                throw ErreurGeneration(QStringLiteral("Couleurs de zones non distinctes"));
            vues.insert(cle.rgb());
            r.zones.append({t.forme, cle});
            for (int k : t.pixels) r.pixels[k] = n + 1;
        }
        // Every shape must show at least one zone.
        for (int i = 0; i < formes().size(); ++i) {
            bool presente = false;
            for (const Zone &z : r.zones) presente = presente || z.forme == i;
            if (!presente) throw ErreurGeneration(QStringLiteral("Forme %1 sans zone visible").arg(i));
        }
        return r;
    }();
    return d;
}

QColor clePiece(int piece) { return couleurDistincte(piece, 150, 250, 200); }
QColor cleClasse(int classe) { return QColor::fromHsv((30 + classe * 90) % 360, 110, 245); }

} // namespace etau
