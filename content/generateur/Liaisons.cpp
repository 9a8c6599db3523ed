#include "Liaisons.h"

#include "Ecriture.h"
#include "Trace.h"
#include "commun/CatalogueLiaisons.h"
#include "commun/GrapheFichier.h"
#include "commun/LiaisonNormalisee.h"
#include "platform/Couleur.h"

#include <QtMath>
#include <algorithm>
#include <iterator>

namespace liaisons {

namespace {

const QColor K1 = versQColor(CouleurCleCe1);
const QColor K2 = versQColor(CouleurCleCe2);

constexpr int tableInconnues[][NbrVuesLiaison] = {
    {0, 0, 0, 0}, {5, 3, 2, 3}, {5, 2, 3, 2}, {5, 2, 2, 2}, {4, 2, 2, 2}, {4, 2, 3, 2},
    {3, 2, 2, 2}, {3, 2, 2, 0}, {2, 1, 2, 1}, {2, 2, 1, 0}, {1, 1, 1, 0}, {6, 3, 3, 3},
};
static_assert(std::size(tableInconnues) == NbrTypesLiaison, "one row of unknowns per type of the catalogue");

using namespace trace;

// ---- plane views -------------------------------------------------------------

// Stem of the first class going down from the symbol.
void tigeBas(QPainter &p, int haut, const QColor &c = K1)
{
    rectangle(p, 35, haut, 39, 68, c);
}
void tigeHaut(QPainter &p, int bas, const QColor &c = K2)
{
    rectangle(p, 35, 7, 39, bas, c);
}

void anneau(QPainter &p, QPointF centre, double rInterieur, double rExterieur, const QColor &c)
{
    QPainterPath forme;
    forme.setFillRule(Qt::OddEvenFill);
    forme.addEllipse(centre, rExterieur, rExterieur);
    forme.addEllipse(centre, rInterieur, rInterieur);
    chemin(p, forme, c);
}

void bati(QPainter &p)
{
    rectangle(p, 35, 12, 39, 44, K2);
    rectangle(p, 12, 44, 62, 49, K2);
    for (int x = 12; x + 6 <= 62; x += 6)
        trait(p, QPointF(x, 60), QPointF(x + 8, 51));
}

// Axis in the plane of the view (horizontal): sleeve of the first class, shaft of the second.
void pivotAxial(QPainter &p)
{
    tigeBas(p, 46);
    rectangle(p, 24, 28, 50, 46, K1);
    rectangle(p, 4, 35, 70, 39, K2);
    rectangle(p, 16, 29, 19, 45, K2);
    rectangle(p, 55, 29, 58, 45, K2);
}

void pivotBout(QPainter &p)
{
    const QPointF c(37, 37);
    rectangle(p, 4, 35, 30, 39, K1);
    disque(p, c, 11, K1);
    barre(p, c, QPointF(66, 64), 5, K2);
    disque(p, c, 5, K2);
}

void glissiereAxiale(QPainter &p)
{
    tigeBas(p, 47);
    rectangle(p, 22, 27, 52, 47, K1);
    rectangle(p, 4, 35, 70, 39, K2);
}

void glissiereBout(QPainter &p)
{
    tigeBas(p, 51);
    rectangle(p, 23, 23, 51, 51, K1);
    rectangle(p, 31, 31, 43, 43, K2);
}

void helicoidaleAxiale(QPainter &p)
{
    tigeBas(p, 48);
    rectangle(p, 22, 26, 52, 48, K1);
    rectangle(p, 4, 35, 70, 39, K2);
    const QPointF zigzag[] = {{25, 45}, {31, 29}, {37, 45}, {43, 29}, {49, 45}};
    for (int i = 0; i + 1 < 5; ++i)
        trait(p, zigzag[i], zigzag[i + 1], 2);
}

void helicoidaleBout(QPainter &p)
{
    const QPointF c(37, 37);
    tigeBas(p, 50);
    disque(p, c, 14, K1);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 9.5, c.y() - 9.5, 19, 19), 40 * 16, 280 * 16);
    p.setPen(QPen(Qt::black, 1));
    disque(p, c, 5, K2);
}

void pivotGlissantAxial(QPainter &p)
{
    tigeBas(p, 46);
    rectangle(p, 20, 28, 54, 46, K1);
    rectangle(p, 4, 35, 70, 39, K2);
}

void pivotGlissantBout(QPainter &p)
{
    const QPointF c(37, 37);
    tigeBas(p, 50);
    disque(p, c, 13, K1);
    disque(p, c, 5, K2);
}

// Ball of the second class in a cup of the first; the finger, when there is one,
// goes up from the ball through a gap of the cup whose width says how it can swing.
enum class Doigt { aucun, fenteLongue, fenteEtroite, deFace };

void spherique(QPainter &p, Doigt doigt)
{
    const QPointF b(41, 37);
    rectangle(p, 4, 35, 26, 39, K1);
    if (doigt == Doigt::aucun || doigt == Doigt::deFace) {
        chemin(p, secteurAnneau(b, 11, 15, 100, 160), K1);
    } else {
        const double demiFente = doigt == Doigt::fenteLongue ? 16 : 7;
        chemin(p, secteurAnneau(b, 11, 15, 90 + demiFente, 210 - demiFente), K1);
        chemin(p, secteurAnneau(b, 11, 15, 60, 30 - demiFente), K1);
    }
    rectangle(p, 50, 35, 70, 39, K2);
    if (doigt == Doigt::fenteLongue || doigt == Doigt::fenteEtroite)
        rectangle(p, 39, 15, 43, 37, K2);
    disque(p, b, 9, K2);
    if (doigt == Doigt::deFace)
        rectangle(p, 39, 35, 43, 39, K2);
}

void appuiPlanTranche(QPainter &p)
{
    tigeBas(p, 45);
    rectangle(p, 10, 40, 64, 45, K1);
    tigeHaut(p, 31);
    rectangle(p, 16, 31, 58, 36, K2);
}

void appuiPlanDessus(QPainter &p)
{
    rectangle(p, 10, 10, 50, 50, K1);
    rectangle(p, 24, 24, 64, 64, K2);
}

void lineaireAnnulaireAxiale(QPainter &p)
{
    tigeBas(p, 51);
    rectangle(p, 12, 23, 62, 27, K1);
    rectangle(p, 12, 47, 62, 51, K1);
    rectangle(p, 46, 35, 70, 39, K2);
    disque(p, QPointF(37, 37), 9.5, K2);
}

void lineaireAnnulaireBout(QPainter &p)
{
    const QPointF c(37, 37);
    tigeBas(p, 52);
    anneau(p, c, 12, 16, K1);
    disque(p, c, 11, K2);
}

void plan(QPainter &p)
{
    tigeBas(p, 51);
    rectangle(p, 8, 46, 66, 51, K1);
}

void planDessus(QPainter &p)
{
    rectangle(p, 12, 12, 62, 62, K1);
}

void lineaireRectiligneFace(QPainter &p)
{
    plan(p);
    tigeHaut(p, 33);
    rectangle(p, 18, 33, 56, 46, K2);
}

void lineaireRectiligneDroite(QPainter &p)
{
    plan(p);
    tigeHaut(p, 26);
    polygone(p, QPolygonF({{37, 46}, {25, 26}, {49, 26}}), K2);
}

void lineaireRectiligneDessus(QPainter &p)
{
    planDessus(p);
    rectangle(p, 18, 35, 56, 39, K2);
}

void ponctuelleTranche(QPainter &p)
{
    plan(p);
    tigeHaut(p, 29);
    disque(p, QPointF(37, 37), 9, K2);
}

void ponctuelleDessus(QPainter &p)
{
    planDessus(p);
    disque(p, QPointF(37, 37), 9, K2);
}

void encastrement(QPainter &p)
{
    rectangle(p, 6, 46, 68, 52, K1);
    rectangle(p, 34, 8, 40, 46, K2);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{26, 46}, {34, 46}, {34, 38}}));
    p.drawPolygon(QPolygonF({{40, 46}, {48, 46}, {40, 38}}));
}

// ---- perspective (cavalier: x right, y up, z toward the viewer drawn down-left) --

QPointF P(double x, double y, double z)
{
    return QPointF(37.5 + x - 0.4 * z, 37.5 - y + 0.4 * z);
}

QPolygonF enveloppeConvexe(QList<QPointF> points)
{
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto croix = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QList<QPointF> h(2 * points.size());
    int k = 0;
    for (int i = 0; i < points.size(); ++i) {
        while (k >= 2 && croix(h[k - 2], h[k - 1], points[i]) <= 0)
            --k;
        h[k++] = points[i];
    }
    for (int i = int(points.size()) - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && croix(h[k - 2], h[k - 1], points[i]) <= 0)
            --k;
        h[k++] = points[i];
    }
    h.resize(std::max(0, k - 1));
    return QPolygonF(h);
}

QPolygonF cercleX(double x, double yc, double zc, double r)
{
    QPolygonF points;
    for (int i = 0; i < 48; ++i) {
        const double t = 2 * M_PI * i / 48;
        points << P(x, yc + r * qCos(t), zc + r * qSin(t));
    }
    return points;
}

// Cylinder of axis x: its outline, then its end face toward +x (the visible one).
void cylindre(QPainter &p, double x0, double x1, double r, const QColor &c, double yc = 0, double zc = 0)
{
    QList<QPointF> points;
    for (QPointF q : cercleX(x0, yc, zc, r))
        points << q;
    for (QPointF q : cercleX(x1, yc, zc, r))
        points << q;
    polygone(p, enveloppeConvexe(points), c);
    polygone(p, cercleX(x1, yc, zc, r), c);
}

// Box with its three visible faces: toward +x, +y and +z.
void boite(QPainter &p, double x0, double x1, double y0, double y1, double z0, double z1, const QColor &c)
{
    polygone(p, QPolygonF({P(x1, y0, z0), P(x1, y1, z0), P(x1, y1, z1), P(x1, y0, z1)}), c);
    polygone(p, QPolygonF({P(x0, y1, z0), P(x1, y1, z0), P(x1, y1, z1), P(x0, y1, z1)}), c);
    polygone(p, QPolygonF({P(x0, y0, z1), P(x1, y0, z1), P(x1, y1, z1), P(x0, y1, z1)}), c);
}

void sphere(QPainter &p, double x, double y, double z, double r, const QColor &c)
{
    disque(p, P(x, y, z), r, c);
    QPolygonF equateur;
    for (int i = 0; i <= 24; ++i) {
        const double t = M_PI * i / 24;
        equateur << P(x + r * qCos(t), y, z + r * qSin(t));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(equateur);
}

void plaque(QPainter &p, double y0, double y1)
{
    boite(p, -28, 28, y0, y1, -16, 16, K1);
}

void perspective(QPainter &p, int type)
{
    switch (type) {
    case 1:
        cylindre(p, -34, -21, 3, K2);
        cylindre(p, -21, -16, 7, K2);
        cylindre(p, -16, -12, 3, K2);
        cylindre(p, -12, 12, 10, K1);
        cylindre(p, 12, 15, 3, K2);
        cylindre(p, 15, 20, 7, K2);
        cylindre(p, 20, 34, 3, K2);
        break;
    case 2:
        boite(p, -34, -14, -4, 4, -4, 4, K2);
        boite(p, -14, 14, -10, 10, -10, 10, K1);
        boite(p, 14, 34, -4, 4, -4, 4, K2);
        break;
    case 3: {
        cylindre(p, -34, -14, 3, K2);
        cylindre(p, -14, 14, 10, K1);
        cylindre(p, 14, 34, 3, K2);
        // Thread: the helix over the visible half of the nut.
        p.setPen(QPen(Qt::black, 1));
        QPointF precedent;
        bool visiblePrecedent = false;
        for (int i = 0; i <= 240; ++i) {
            const double x = -13 + 26.0 * i / 240;
            const double t = 2 * M_PI * (x + 13) / 8.7;
            const bool visible = 0.4 * qCos(t) + qSin(t) > 0.15;
            const QPointF q = P(x, 10 * qCos(t), 10 * qSin(t));
            if (visible && visiblePrecedent)
                p.drawLine(precedent, q);
            precedent = q;
            visiblePrecedent = visible;
        }
        break;
    }
    case 4:
        cylindre(p, -34, -16, 3, K2);
        cylindre(p, -16, 16, 10, K1);
        cylindre(p, 16, 34, 3, K2);
        break;
    case 5:
    case 6: {
        cylindre(p, -34, -14, 3, K1);
        const QPointF c = P(0, 0, 0);
        if (type == 6) {
            chemin(p, secteurAnneau(c, 11, 15, 100, 160), K1);
        } else {
            chemin(p, secteurAnneau(c, 11, 15, 99, 161), K1);
            chemin(p, secteurAnneau(c, 11, 15, 60, 21), K1);
            boite(p, -2, 2, 6, 19, -2, 2, K2);
        }
        sphere(p, 0, 0, 0, 9, K2);
        cylindre(p, 8, 34, 3, K2);
        break;
    }
    case 7:
        boite(p, -2, 2, -30, -8, -2, 2, K1);
        plaque(p, -8, -3);
        boite(p, -18, 18, -3, 2, -10, 10, K2);
        boite(p, -2, 2, 2, 26, -2, 2, K2);
        break;
    case 8: {
        // The ball seen inside the tube, as in a cut-away: the tube's outline
        // behind, the ball over it, the tube's open end drawn round the rod.
        boite(p, -2, 2, -32, -12, -2, 2, K1);
        QList<QPointF> tube;
        for (QPointF q : cercleX(-22, 0, 0, 12))
            tube << q;
        for (QPointF q : cercleX(22, 0, 0, 12))
            tube << q;
        polygone(p, enveloppeConvexe(tube), K1);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(cercleX(22, 0, 0, 12));
        sphere(p, 0, 0, 0, 10, K2);
        cylindre(p, 8, 34, 3, K2);
        break;
    }
    case 9:
        // A cylinder of axis x lying on the plate: contact along a line.
        plaque(p, -14, -9);
        boite(p, -2, 2, 5, 30, -2, 2, K2);
        cylindre(p, -20, 20, 7, K2, -2, 0);
        break;
    case 10:
        plaque(p, -12, -7);
        boite(p, -2, 2, 8, 28, -2, 2, K2);
        sphere(p, 0, 2, 0, 9, K2);
        break;
    case 11:
        boite(p, -30, 30, -14, -8, -6, 6, K1);
        boite(p, -3, 3, -8, 26, -3, 3, K2);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({P(-10, -8, 3), P(-3, -8, 3), P(-3, -1, 3)}));
        p.drawPolygon(QPolygonF({P(3, -8, 3), P(10, -8, 3), P(3, -1, 3)}));
        break;
    default: break;
    }
}

} // namespace

int inconnuesStatiques(int type, int vue)
{
    if (type < 0 || type > MaxLiaison3D || vue < 0 || vue > MaxLiaison2D)
        return 0;
    return tableInconnues[type][vue];
}

QString nomLiaison(int type)
{
    static const char *const noms[] = {
        "bâti",      "pivot",      "glissière",          "hélicoïdale",         "pivot glissant", "sphérique à doigt",
        "sphérique", "appui plan", "linéaire annulaire", "linéaire rectiligne", "ponctuelle",     "encastrement",
    };
    static_assert(std::size(noms) == NbrTypesLiaison, "one name per type of the catalogue");
    return type >= 0 && type <= MaxLiaison3D ? QString::fromUtf8(noms[type]) : QString();
}

QImage dessiner(int type, int vue)
{
    QImage image(taille, taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    preparer(p);
    const bool face = vue == 1, droite = vue == 2, dessus = vue == 3;
    switch (type) {
    case 0: bati(p); break;
    case 1:
        if (vue == 0)
            perspective(p, 1);
        else if (droite)
            pivotBout(p);
        else
            pivotAxial(p);
        break;
    case 2:
        if (vue == 0)
            perspective(p, 2);
        else if (droite)
            glissiereBout(p);
        else
            glissiereAxiale(p);
        break;
    case 3:
        if (vue == 0)
            perspective(p, 3);
        else if (droite)
            helicoidaleBout(p);
        else
            helicoidaleAxiale(p);
        break;
    case 4:
        if (vue == 0)
            perspective(p, 4);
        else if (droite)
            pivotGlissantBout(p);
        else
            pivotGlissantAxial(p);
        break;
    case 5:
        if (vue == 0)
            perspective(p, 5);
        else
            spherique(p, face ? Doigt::fenteLongue : droite ? Doigt::fenteEtroite : Doigt::deFace);
        break;
    case 6:
        if (vue == 0)
            perspective(p, 6);
        else
            spherique(p, Doigt::aucun);
        break;
    case 7:
        if (vue == 0)
            perspective(p, 7);
        else if (dessus)
            appuiPlanDessus(p);
        else
            appuiPlanTranche(p);
        break;
    case 8:
        if (vue == 0)
            perspective(p, 8);
        else if (droite)
            lineaireAnnulaireBout(p);
        else
            lineaireAnnulaireAxiale(p);
        break;
    case 9:
        if (vue == 0)
            perspective(p, 9);
        else if (face)
            lineaireRectiligneFace(p);
        else if (droite)
            lineaireRectiligneDroite(p);
        else
            lineaireRectiligneDessus(p);
        break;
    case 10:
        if (vue == 0)
            perspective(p, 10);
        else if (dessus)
            ponctuelleDessus(p);
        else
            ponctuelleTranche(p);
        break;
    case 11:
        if (vue == 0)
            perspective(p, 11);
        else
            encastrement(p);
        break;
    default: break;
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

void ecrireCatalogue(const QString &dossierInstallation)
{
    const QString dossierProgramme = dossierInstallation + QLatin1Char('/');
    const QSet<quint32> permises = {0xFFFFFFu, 0x000000u, K1.rgb() & 0xFFFFFFu, K2.rgb() & 0xFFFFFFu};
    FichierIni inf;
    for (int type = 0; type <= MaxLiaison3D; ++type) {
        for (int vue = 0; vue <= MaxLiaison2D; ++vue) {
            const QImage image = dessiner(type, vue);
            const QString chemin = CheminLiaisonNormalisee(dossierProgramme, type, vue);
            // The programs recolour the two sides by exact colour and draw the
            // pictures transparent on their bottom-left pixel: check both here.
            const QSet<quint32> presentes = couleursPresentes(image);
            const bool cote1 = presentes.contains(K1.rgb() & 0xFFFFFFu);
            const bool cote2 = presentes.contains(K2.rgb() & 0xFFFFFFu);
            if (!seulementCouleurs(image, permises) || !cote2 || cote1 != (type != TypeBati) ||
                image.pixelColor(0, taille - 1) != QColor(Qt::white))
                throw ErreurGeneration(QStringLiteral("Symbole de liaison incorrect : %1").arg(chemin));
            enregistrerBmp(image, chemin);
            inf.ecrire(QString::number(type), QString::number(vue), inconnuesStatiques(type, vue));
        }
    }
    inf.enregistrer(dossierProgramme + QStringLiteral("ressource/liaison/liaison.inf"));
}

} // namespace liaisons
