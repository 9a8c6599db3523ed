#include "BullesClasse.h"

#include "Ecriture.h"
#include "Mecanisme.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace mecanisme {

namespace {

constexpr double rayon = rayonBulleClasse;
// Half the widths of the balloon's circle and of a part's outline as drawn.
constexpr double demiTraitBulle = 0.5, demiContour = 0.8;
// White paper kept between a balloon's circle and any outline, as drawn: 1 mm
// on a screen of 96 pixels an inch, so that the balloon never looks stuck to a
// part. The check measures it from the outline's path; the placement tests
// pixel centres, which may stand up to 0.71 pixel off the outline's edge.
constexpr double papier = 4;
constexpr double horsContour = rayon + demiTraitBulle + papier + demiContour;
// Paper between balloons, and between a balloon and the picture's edge and the
// marks' corners.
constexpr double jeu = 2.5, contact = 1;
// The shortest leader seen outside its balloon, and what the placement weighs:
// a radian away from the drawing's side, a pixel of another part under the
// leader, a leader crossing another, each against a pixel of leader.
constexpr double leaderMinimal = 5, parRadian = 12, parPixelTraverse = 10, parCroisement = 60;

// The corners the graph window paints over: the class's colour square (10 × 10,
// top left) and the bâti mark (25 × 21, bottom right), with a pixel of paper.
QList<QRectF> coinsDesMarques(QSize taille)
{
    return {QRectF(0, 0, 11, 11), QRectF(taille.width() - 26, taille.height() - 22, 26, 22)};
}

double distanceAuRect(QPointF c, const QRectF &r)
{
    const double dx = qMax(qMax(r.left() - c.x(), 0.0), c.x() - r.right());
    const double dy = qMax(qMax(r.top() - c.y(), 0.0), c.y() - r.bottom());
    return std::hypot(dx, dy);
}

double distanceAuSegment(QPointF c, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    const double t = l2 > 0 ? qBound(0.0, QPointF::dotProduct(c - a, ab) / l2, 1.0) : 0.0;
    return QLineF(c, a + ab * t).length();
}

bool croises(const BulleClasse &a, const BulleClasse &b)
{
    return QLineF(a.cible, a.centre).intersects(QLineF(b.cible, b.centre)) == QLineF::BoundedIntersection;
}

// Within the picture and off the marks' corners, by more than marge.
bool dansLaPlace(QPointF c, QSize taille, double marge)
{
    if (c.x() < marge || c.y() < marge || c.x() > taille.width() - marge || c.y() > taille.height() - marge)
        return false;
    const QList<QRectF> coins = coinsDesMarques(taille);
    return std::all_of(coins.begin(), coins.end(), [&](const QRectF &r) { return distanceAuRect(c, r) > marge; });
}

// The picture's pixels: the index + 1 of the part seen at each (0 for paper), and
// whether a part or its outline covers it.
class Plan
{
public:
    Plan(const QList<PieceDessinee> &pieces, QSize taille)
        : m_pieces(taille, QImage::Format_Grayscale8), m_occupe(taille, QImage::Format_Grayscale8)
    {
        if (pieces.size() > 254)
            throw ErreurGeneration(QStringLiteral("trop de pièces dans une classe"));
        m_pieces.fill(0);
        m_occupe.fill(0);
        QPainter pp(&m_pieces), po(&m_occupe);
        pp.setPen(Qt::NoPen);
        po.setPen(QPen(Qt::white, 1.6)); // the outline's width on the picture
        po.setBrush(Qt::white);
        for (int i = 0; i < pieces.size(); ++i) {
            pp.setBrush(QColor(i + 1, i + 1, i + 1));
            pp.drawPath(pieces[i].vu);
            po.drawPath(pieces[i].vu);
        }
    }
    int largeur() const { return m_pieces.width(); }
    int hauteur() const { return m_pieces.height(); }
    bool dedans(int x, int y) const { return x >= 0 && y >= 0 && x < largeur() && y < hauteur(); }
    int pieceEn(int x, int y) const { return dedans(x, y) ? m_pieces.constScanLine(y)[x] - 1 : -1; }
    bool occupe(int x, int y) const { return dedans(x, y) && m_occupe.constScanLine(y)[x] != 0; }

    // No part nor outline in the disc.
    bool libre(QPointF c, double r) const
    {
        for (int y = qFloor(c.y() - r); y <= qCeil(c.y() + r); ++y)
            for (int x = qFloor(c.x() - r); x <= qCeil(c.x() + r); ++x)
                if (occupe(x, y) && QLineF(c, QPointF(x + 0.5, y + 0.5)).length() <= r)
                    return false;
        return true;
    }

    // Pixels of parts other than the given one under the segment, one sample a pixel.
    int traverses(QPointF a, QPointF b, int piece) const
    {
        const int n = qCeil(QLineF(a, b).length());
        int compte = 0;
        for (int k = 0; k <= n; ++k) {
            const QPointF q = a + (b - a) * (n > 0 ? double(k) / n : 0.0);
            const int p = pieceEn(qFloor(q.x()), qFloor(q.y()));
            compte += p >= 0 && p != piece ? 1 : 0;
        }
        return compte;
    }

    // The point of a part the deepest inside what is seen of it (chamfer distance
    // to its edge), the nearest to its middle among the deepest.
    QPointF auCoeur(int piece, QPointF milieu) const
    {
        const int w = largeur(), h = hauteur();
        QList<double> p(w * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p[y * w + x] = pieceEn(x, y) == piece ? 1e9 : 0;
        const double diag = std::sqrt(2.0);
        auto voisin = [&](int x, int y) { return dedans(x, y) ? p[y * w + x] : 0.0; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double &v = p[y * w + x];
                if (v > 0)
                    v = std::min({v, voisin(x - 1, y) + 1, voisin(x, y - 1) + 1, voisin(x - 1, y - 1) + diag,
                                  voisin(x + 1, y - 1) + diag});
            }
        double plusProfond = 0;
        for (int y = h - 1; y >= 0; --y)
            for (int x = w - 1; x >= 0; --x) {
                double &v = p[y * w + x];
                if (v > 0)
                    v = std::min({v, voisin(x + 1, y) + 1, voisin(x, y + 1) + 1, voisin(x + 1, y + 1) + diag,
                                  voisin(x - 1, y + 1) + diag});
                plusProfond = qMax(plusProfond, v);
            }
        QPointF meilleur = milieu;
        double ecart = 1e9;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QPointF q(x + 0.5, y + 0.5);
                if (p[y * w + x] >= plusProfond - 0.5 && plusProfond > 0 && QLineF(q, milieu).length() < ecart) {
                    ecart = QLineF(q, milieu).length();
                    meilleur = q;
                }
            }
        return meilleur;
    }

private:
    QImage m_pieces, m_occupe;
};

// Where a part's leader ends: the drawing's own point when the picture shows the
// part there, else the part's deepest point.
QPointF cible(const Plan &plan, const QList<PieceDessinee> &pieces, int i)
{
    const QPointF r = pieces[i].repere;
    if (pieces[i].vu.contains(r) && plan.pieceEn(qFloor(r.x()), qFloor(r.y())) == i)
        return r;
    return plan.auCoeur(i, pieces[i].vu.boundingRect().center());
}

struct Candidat
{
    BulleClasse bulle;
    double cout;
};

// Every place clear of the parts and in the picture, the cheapest first: short
// leaders, on the drawing's side, over few other parts.
QList<Candidat> candidats(const Plan &plan, const QList<PieceDessinee> &pieces, int i, QSize taille)
{
    const QPointF depart = cible(plan, pieces, i);
    const double angleDessin = std::atan2(pieces[i].direction.y(), pieces[i].direction.x());
    const double loin = std::hypot(taille.width(), taille.height());
    QList<Candidat> r;
    for (double l = rayon + leaderMinimal; l <= loin; l += 2)
        for (int degres = 0; degres < 360; degres += 10) {
            const double a = qDegreesToRadians(double(degres));
            const QPointF c = depart + QPointF(qCos(a), qSin(a)) * l;
            if (!dansLaPlace(c, taille, rayon + contact) || !plan.libre(c, horsContour + 0.71))
                continue;
            const double ecart = std::abs(std::remainder(a - angleDessin, 2 * M_PI));
            const QPointF bord = c + (depart - c) * (rayon / l);
            r.append({{depart, c, pieces[i].numero},
                      l + parRadian * ecart + parPixelTraverse * plan.traverses(depart, bord, i)});
        }
    std::sort(r.begin(), r.end(), [](const Candidat &a, const Candidat &b) { return a.cout < b.cout; });
    return r;
}

// Clear of the balloons and leaders already placed.
bool compatible(const BulleClasse &b, const QList<BulleClasse> &placees)
{
    return std::all_of(placees.begin(), placees.end(), [&](const BulleClasse &o) {
        return QLineF(b.centre, o.centre).length() >= 2 * rayon + 2 * jeu &&
               distanceAuSegment(o.centre, b.cible, b.centre) >= rayon + jeu &&
               distanceAuSegment(b.centre, o.cible, o.centre) >= rayon + jeu;
    });
}

} // namespace

PlacementBulles placerBullesClasse(const QList<PieceDessinee> &pieces, QSize taille)
{
    const Plan plan(pieces, taille);
    QList<QList<Candidat>> possibles;
    for (int i = 0; i < pieces.size(); ++i)
        possibles.append(candidats(plan, pieces, i, taille));
    // The parts with the fewest places first, so that the others do not take them.
    QList<int> ordre;
    for (int i = 0; i < pieces.size(); ++i)
        ordre.append(i);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return possibles[a].size() < possibles[b].size(); });
    PlacementBulles r;
    r.bulles.resize(pieces.size());
    QList<BulleClasse> dejaPlacees;
    for (int i : ordre) {
        const Candidat *meilleur = nullptr;
        double coutMeilleur = 0;
        for (const Candidat &c : possibles[i]) {
            if (meilleur && c.cout >= coutMeilleur)
                break; // sorted: no cheaper one follows
            if (!compatible(c.bulle, dejaPlacees))
                continue;
            const double croisements = std::count_if(dejaPlacees.begin(), dejaPlacees.end(),
                                                     [&](const BulleClasse &o) { return croises(c.bulle, o); });
            const double cout = c.cout + parCroisement * croisements;
            if (!meilleur || cout < coutMeilleur) {
                meilleur = &c;
                coutMeilleur = cout;
            }
        }
        if (!meilleur)
            return {};
        r.bulles[i] = meilleur->bulle;
        r.cout += coutMeilleur;
        dejaPlacees.append(meilleur->bulle);
    }
    return r;
}

void verifierBullesClasse(const QList<PieceDessinee> &pieces, QSize taille, const QList<BulleClasse> &bulles,
                          const QString &image)
{
    auto erreur = [&](int numero, const QString &quoi) {
        throw ErreurGeneration(QStringLiteral("%1 : la bulle %2 %3").arg(image).arg(numero).arg(quoi));
    };
    for (const PieceDessinee &p : pieces)
        if (std::none_of(bulles.begin(), bulles.end(), [&](const BulleClasse &b) { return b.numero == p.numero; }))
            erreur(p.numero, QStringLiteral("manque"));
    for (int i = 0; i < bulles.size(); ++i) {
        const BulleClasse &b = bulles[i];
        if (!dansLaPlace(b.centre, taille, rayon + contact))
            erreur(b.numero, QStringLiteral("sort de l'image ou couvre un coin des marques"));
        const QPainterPath disque = cercle(b.centre, horsContour);
        for (const PieceDessinee &p : pieces)
            if (disque.intersects(p.vu))
                erreur(b.numero, QStringLiteral("est à moins de %1 pixels de papier de la pièce %2")
                                     .arg(papier)
                                     .arg(p.numero));
        for (int j = 0; j < i; ++j)
            if (QLineF(b.centre, bulles[j].centre).length() < 2 * (rayon + contact))
                erreur(b.numero, QStringLiteral("couvre la bulle %1").arg(bulles[j].numero));
        const bool surSaPiece = std::any_of(pieces.begin(), pieces.end(), [&](const PieceDessinee &p) {
            return p.numero == b.numero && p.vu.contains(b.cible);
        });
        if (!surSaPiece)
            erreur(b.numero, QStringLiteral("ne désigne pas sa pièce"));
    }
}

} // namespace mecanisme
