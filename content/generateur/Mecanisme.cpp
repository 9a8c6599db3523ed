#include "Mecanisme.h"

#include "Ecriture.h"
#include "Trace.h"
#include "commun/GrapheFichier.h"

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace mecanisme {

QPainterPath rect(double x0, double y0, double x1, double y1)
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

QPainterPath cercle(QPointF centre, double rayon)
{
    QPainterPath p;
    p.addEllipse(centre, rayon, rayon);
    return p;
}

QPainterPath anneau(QPointF centre, double rInterieur, double rExterieur)
{
    return cercle(centre, rExterieur).subtracted(cercle(centre, rInterieur));
}

QPainterPath barre(QPointF a, QPointF b, double largeur)
{
    const QLineF ligne(a, b);
    const QLineF normale = ligne.normalVector().unitVector();
    const QPointF d = (normale.p2() - normale.p1()) * (largeur / 2.0);
    QPainterPath p;
    p.addPolygon(QPolygonF({a + d, b + d, b - d, a - d}));
    p.closeSubpath();
    return p;
}

namespace {

QColor couleurDistincte(int i, int saturation, int valeur, int decalage)
{
    return QColor::fromHsv((decalage + i * 47) % 360, saturation, valeur);
}

// Each shape's area, later shapes hiding earlier ones, with the outlines of what
// is seen of each shape drawn in black over them.
QImage etiquettes(const Description &d)
{
    const QList<Forme> &f = d.formes;
    if (f.size() >= 255)
        throw ErreurGeneration(QStringLiteral("%1 : trop de formes").arg(d.dossier));
    QImage image(d.taille, QImage::Format_RGB32);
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

Decoupage decouper(const Description &d)
{
    const QImage image = etiquettes(d);
    Decoupage r;
    r.largeur = image.width();
    r.hauteur = image.height();
    r.pixels.fill(0, r.largeur * r.hauteur);
    auto couleur = [&](int index) {
        return reinterpret_cast<const QRgb *>(image.constScanLine(index / r.largeur))[index % r.largeur] & 0xFFFFFFu;
    };
    auto forme = [&](int index) {
        const QRgb c = couleur(index);
        if (c == 0xFFFFFFu || c == 0)
            return -1;
        return int(qBlue(c)) - 1;
    };
    // Connected areas of each shape (4-neighbours); tiny slivers along outlines
    // count as lines.
    QList<int> composante(r.largeur * r.hauteur, -1);
    struct Trouvee
    {
        int forme;
        QPoint coin;
        QList<int> pixels;
    };
    QList<Trouvee> trouvees;
    for (int i = 0; i < r.largeur * r.hauteur; ++i) {
        const int fi = forme(i);
        if (fi < 0 || composante[i] >= 0)
            continue;
        Trouvee t{fi, QPoint(i % r.largeur, i / r.largeur), {}};
        QList<int> pile = {i};
        composante[i] = int(trouvees.size());
        while (!pile.isEmpty()) {
            const int k = pile.takeLast();
            t.pixels.append(k);
            const int x = k % r.largeur, y = k / r.largeur;
            const int voisins[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto &v : voisins) {
                if (v[0] < 0 || v[1] < 0 || v[0] >= r.largeur || v[1] >= r.hauteur)
                    continue;
                const int n = v[1] * r.largeur + v[0];
                if (composante[n] < 0 && forme(n) == fi) {
                    composante[n] = composante[i];
                    pile.append(n);
                }
            }
        }
        trouvees.append(t);
    }
    // Zones numbered part by part in the order of the parts list, then from top
    // to bottom and left to right.
    QList<int> ordre;
    for (int i = 0; i < trouvees.size(); ++i)
        if (trouvees[i].pixels.size() >= 30)
            ordre.append(i);
    std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        const Trouvee &ta = trouvees[a], &tb = trouvees[b];
        const int pa = d.formes[ta.forme].piece, pb = d.formes[tb.forme].piece;
        if (pa != pb)
            return pa < pb;
        if (ta.coin.y() != tb.coin.y())
            return ta.coin.y() < tb.coin.y();
        return ta.coin.x() < tb.coin.x();
    });
    // Lines, and slivers too small to be a zone, are black in the key pictures.
    for (int i = 0; i < r.largeur * r.hauteur; ++i)
        if (couleur(i) != 0xFFFFFFu)
            r.pixels[i] = -1;
    QSet<QRgb> vues;
    for (int n = 0; n < ordre.size(); ++n) {
        const Trouvee &t = trouvees[ordre[n]];
        const QColor cle = couleurDistincte(n, 190, 235, 11);
        if (vues.contains(cle.rgb()) || cle == QColor(Qt::white) || cle == QColor(Qt::black))
            throw ErreurGeneration(QStringLiteral("%1 : couleurs de zones non distinctes").arg(d.dossier));
        vues.insert(cle.rgb());
        r.zones.append({t.forme, cle});
        for (int k : t.pixels)
            r.pixels[k] = n + 1;
    }
    // Every shape shows at least one zone, and every balloon points at its part.
    for (int i = 0; i < d.formes.size(); ++i) {
        const bool presente = std::any_of(r.zones.begin(), r.zones.end(), [i](const Zone &z) { return z.forme == i; });
        if (!presente)
            throw ErreurGeneration(QStringLiteral("%1 : forme %2 sans zone visible").arg(d.dossier).arg(i));
    }
    for (int p = 0; p < d.pieces.size(); ++p) {
        const QPoint q = d.pieces[p].repere;
        const int z = q.x() >= 0 && q.y() >= 0 && q.x() < r.largeur && q.y() < r.hauteur ? r.zoneEn(q.x(), q.y()) : -1;
        if (z < 0 || d.formes[r.zones[z].forme].piece != p)
            throw ErreurGeneration(
                QStringLiteral("%1 : le repère %2 ne désigne pas sa pièce").arg(d.dossier).arg(d.pieces[p].numero));
    }
    return r;
}

void verifier(const Description &d)
{
    auto erreur = [&](const QString &m) { throw ErreurGeneration(d.dossier + QStringLiteral(" : ") + m); };
    // The counts the graph file's tables hold.
    if (d.classes.size() < 2 || d.classes.size() > MaxCe)
        erreur(QStringLiteral("de 2 à %1 classes").arg(MaxCe));
    if (d.liaisons.size() < 1 || d.liaisons.size() > MaxLiaison)
        erreur(QStringLiteral("de 1 à %1 liaisons").arg(MaxLiaison));
    for (const Forme &f : d.formes)
        if (f.piece < 0 || f.piece >= d.pieces.size() || f.classe < 0 || f.classe >= d.classes.size())
            erreur(QStringLiteral("forme hors des listes"));
    for (int p = 0; p < d.pieces.size(); ++p)
        if (std::none_of(d.formes.begin(), d.formes.end(), [p](const Forme &f) { return f.piece == p; }))
            erreur(QStringLiteral("pièce %1 sans forme").arg(d.pieces[p].numero));
    for (int c = 0; c < d.classes.size(); ++c)
        if (std::none_of(d.formes.begin(), d.formes.end(), [c](const Forme &f) { return f.classe == c; }))
            erreur(QStringLiteral("classe %1 sans pièce").arg(c + 1));
    for (const Liaison &l : d.liaisons)
        if (l.ce1 < 1 || l.ce2 < 1 || l.ce1 > d.classes.size() || l.ce2 > d.classes.size() || l.ce1 == l.ce2 ||
            !TypeOffert(l.type) || l.vue <= VueEspace || l.vue > MaxLiaison2D || l.rotation < -180 || l.rotation > 180)
            erreur(QStringLiteral("liaison du graphe corrigé incomplète"));
}

// A balloon lies on the paper, clear of the parts, of the other balloons and of
// the title block, so that its whole disc answers for its part in the key; 4
// pixels of white (1 mm on a screen, more on the sheet) lie between its circle
// and an outline, both as drawn (a pen of 1, outlines of 2), so that it never
// looks stuck to a part.
void verifierBulles(const Description &d)
{
    constexpr double papier = 4;
    constexpr double marge = rayonBulle + 0.5 + papier + 1;
    static_assert(marge > rayonBulleCle, "the key's disc stays off the parts");
    for (int i = 0; i < d.pieces.size(); ++i) {
        const QPointF c = d.pieces[i].bulle;
        auto erreur = [&](const QString &quoi) {
            throw ErreurGeneration(
                QStringLiteral("%1 : la bulle %2 couvre %3").arg(d.dossier).arg(d.pieces[i].numero).arg(quoi));
        };
        const QPainterPath disque = cercle(c, marge);
        if (!QRectF(QPointF(0, 0), QSizeF(d.taille)).adjusted(marge, marge, -marge, -marge).contains(c))
            erreur(QStringLiteral("le bord de la feuille"));
        if (disque.intersects(cadreCartouche(d)))
            erreur(QStringLiteral("le cartouche"));
        for (const Forme &f : d.formes)
            if (disque.intersects(f.contour))
                erreur(QStringLiteral("la pièce %1").arg(d.pieces[f.piece].numero));
        for (int j = 0; j < i; ++j)
            if (QLineF(c, d.pieces[j].bulle).length() < 2 * marge)
                erreur(QStringLiteral("la bulle %1").arg(d.pieces[j].numero));
    }
}

// A turning class sweeps, in the cutting plane, the circle reached by its cut
// parts; a part of the bâti cut in that plane inside it would stop the motion.
void verifierRotations(const Description &d)
{
    for (const Rotation &r : d.rotations) {
        if (r.classe <= 0 || r.classe >= d.classes.size())
            throw ErreurGeneration(d.dossier + QStringLiteral(" : rotation d'une classe hors de la liste"));
        double rayon = 0;
        for (const Forme &f : d.formes) {
            if (f.classe != r.classe || f.auDelaDuPlan)
                continue;
            for (const QPolygonF &polygone : f.contour.toFillPolygons())
                for (const QPointF &q : polygone)
                    rayon = qMax(rayon, QLineF(r.centre, q).length());
        }
        const QPainterPath balaye = cercle(r.centre, rayon);
        for (const Forme &f : d.formes)
            if (f.classe == 0 && !f.auDelaDuPlan && balaye.intersects(f.contour))
                throw ErreurGeneration(QStringLiteral("%1 : la pièce %2 du bâti est dans le cercle balayé par la "
                                                      "classe %3 dans le plan de coupe")
                                           .arg(d.dossier)
                                           .arg(d.pieces[f.piece].numero)
                                           .arg(d.classes[r.classe].nom));
    }
}

double aire(const QPainterPath &chemin)
{
    double a = 0;
    for (const QPolygonF &polygone : chemin.toFillPolygons())
        for (qsizetype i = 0, n = polygone.size(); i < n; ++i) {
            const QPointF &u = polygone[i], &v = polygone[(i + 1) % n];
            a += u.x() * v.y() - v.x() * u.y();
        }
    return std::abs(a) / 2;
}

// What takes room in depth: a shape of the drawing, or the room a hand needs
// round a grip; named as the messages name it.
struct Volume
{
    QPainterPath contour;
    int classe;
    Profondeur profondeur;
    QString nom;
    bool main = false;
};

// Room for a hand round a grip and along it, in millimetres of the real part:
// the fingers wrapped round it and the knuckles beside them.
constexpr double placeDeLaMain = 40;

QList<Volume> volumes(const Description &d)
{
    QList<Volume> v;
    for (const Forme &forme : d.formes) {
        if (!forme.profondeur.definie())
            throw ErreurGeneration(QStringLiteral("%1 : la pièce %2 n'a pas de profondeur")
                                       .arg(d.dossier)
                                       .arg(d.pieces[forme.piece].numero));
        v.append({forme.contour, forme.classe, forme.profondeur,
                  QStringLiteral("la pièce %1").arg(d.pieces[forme.piece].numero)});
    }
    for (const Prise &prise : d.prises) {
        if (prise.piece < 0 || prise.piece >= d.pieces.size() || prise.classe <= 0 ||
            prise.classe >= d.classes.size() || !prise.profondeur.definie() || d.pixelsParMillimetre <= 0)
            throw ErreurGeneration(d.dossier + QStringLiteral(" : poignée mal décrite"));
        const double place = placeDeLaMain * d.pixelsParMillimetre;
        v.append({cercle(prise.centre, prise.rayon + place), prise.classe,
                  {prise.profondeur.arriere - place, prise.profondeur.avant},
                  QStringLiteral("la main qui tient la pièce %1").arg(d.pieces[prise.piece].numero), true});
    }
    return v;
}

// Over the whole cycle, two shapes of classes that move one against the other and
// that share some depth must not overlap, nor may a shape come into the room of
// a hand on a grip. Shapes that bear on one another in a joint only touch along
// their outlines; a shaft inside its bore is not a shape of the drawing, being
// hidden by what is in front of it.
void verifierMouvement(const Description &d)
{
    if (!d.mouvement) {
        if (!d.prises.isEmpty())
            throw ErreurGeneration(d.dossier + QStringLiteral(" : une poignée sans mouvement décrit"));
        return;
    }
    const QList<Volume> v = volumes(d);
    auto enProfondeurCommune = [](const Profondeur &a, const Profondeur &b) {
        return qMin(a.avant, b.avant) > qMax(a.arriere, b.arriere);
    };
    QList<std::pair<int, int>> paires;
    for (int i = 0; i < v.size(); ++i)
        for (int j = i + 1; j < v.size(); ++j)
            if (v[i].classe != v[j].classe && !(v[i].main && v[j].main) &&
                enProfondeurCommune(v[i].profondeur, v[j].profondeur))
                paires.append({i, j});
    // 720 steps a cycle: over a turn, a rim 90 pixels from the axis moves by less
    // than a pixel from one step to the next.
    constexpr int pas = 720;
    constexpr double recouvrementTolere = 1; // square pixels, what rounding leaves between touching outlines
    for (int k = 0; k < pas; ++k) {
        const double phase = double(k) / pas;
        const QList<QTransform> t = d.mouvement(phase);
        if (t.size() != d.classes.size())
            throw ErreurGeneration(d.dossier + QStringLiteral(" : mouvement sans position pour chaque classe"));
        QList<QPainterPath> place;
        place.reserve(v.size());
        for (const Volume &volume : v)
            place.append(t[volume.classe].map(volume.contour));
        for (const auto &[i, j] : paires) {
            if (!place[i].boundingRect().intersects(place[j].boundingRect()) || !place[i].intersects(place[j]))
                continue;
            if (aire(place[i].intersected(place[j])) > recouvrementTolere)
                throw ErreurGeneration(QStringLiteral("%1 : à la phase %2 du mouvement, %3 heurte %4")
                                           .arg(d.dossier)
                                           .arg(phase, 0, 'f', 3)
                                           .arg(v[i].nom, v[j].nom));
        }
    }
}

} // namespace

QRectF cadreCartouche(const Description &d)
{
    // Bottom right corner of the sheet.
    return QRectF(d.taille.width() - 370, d.taille.height() - 80, 360, 72);
}

Mecanisme::Mecanisme(Description description) : m_description(std::move(description))
{
    verifier(m_description);
    verifierBulles(m_description);
    verifierRotations(m_description);
    verifierMouvement(m_description);
}

const Decoupage &Mecanisme::decoupage() const
{
    if (!m_decoupage)
        m_decoupage = std::make_shared<const Decoupage>(decouper(m_description));
    return *m_decoupage;
}

QColor clePiece(int piece)
{
    return couleurDistincte(piece, 150, 250, 200);
}
QColor cleClasse(int classe)
{
    return QColor::fromHsv((30 + classe * 90 + (classe / 4) * 45) % 360, 110, 245);
}

} // namespace mecanisme
