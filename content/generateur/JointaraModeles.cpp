#include "JointaraModeles.h"

#include <QtMath>

namespace jointara {

namespace {

constexpr float pasHelice = 6.0f;

QVector3D V(float x, float y, float z)
{
    return QVector3D(x, y, z);
}

// A plate under the joints of a normal y, its top face at y = 0.
void plaque(Solide &s)
{
    s.boite(V(-32, -6, -22), V(32, 0, 22));
}

// A bearing of axis x on its foot, from x0 to x1.
void palier(Solide &s, float x0, float x1, float rInterieur, float rExterieur)
{
    s.tube(V(x0, 0, 0), V(x1, 0, 0), rInterieur, rExterieur);
    s.boite(V(-8, -rExterieur - 12, -9), V(8, -rExterieur + 2, 9));
    s.boite(V(-17, -rExterieur - 16, -13), V(17, -rExterieur - 12, 13));
}

// A crank on a shaft of axis x: it shows the shaft's turn.
void manivelle(Solide &s, float x)
{
    s.boite(V(x - 2, -3, -3), V(x + 2, 18, 3));
    s.cylindre(V(x, 16, 0), V(x + 9, 16, 0), 2.5f, 20);
}

// A ball on a rod along x, the rod carrying a small flag that shows its own turn.
void rotule(Solide &s, float rayon)
{
    s.sphere(V(0, 0, 0), rayon);
    s.cylindre(V(rayon - 2, 0, 0), V(34, 0, 0), 4, 28);
    s.boite(V(24, 4, -1.5f), V(31, 12, 1.5f));
}

// The cup holding a ball: a ring round its back half and the fixed rod.
void coupelle(Solide &s)
{
    s.tube(V(-11, 0, 0), V(2, 0, 0), 9.6f, 14);
    s.cylindre(V(-15, 0, 0), V(-11, 0, 0), 14, 40);
    s.cylindre(V(-34, 0, 0), V(-15, 0, 0), 5, 28);
}

} // namespace

Modele modele(Genre genre)
{
    Modele m;
    Solide &f = m.fixe;
    Solide &b = m.mobile;
    switch (genre) {
    case Genre::encastrement:
        f.boite(V(-30, -14, -16), V(30, -6, 16));
        b.boite(V(-16, -6, -12), V(16, -2, 12));
        b.boite(V(-7, -2, -7), V(7, 24, 7));
        for (float x : {-12.f, 12.f})
            for (float z : {-8.f, 8.f})
                b.cylindre(V(x, -2, z), V(x, 0, z), 2.2f, 16);
        break;
    case Genre::glissiere:
        f.boite(V(-34, -5, -5), V(34, 5, 5));
        f.boite(V(-34, -22, -11), V(-26, -5, 11));
        f.boite(V(26, -22, -11), V(34, -5, 11));
        b.boite(V(-10, 5, -9), V(10, 9, 9));
        b.boite(V(-10, -9, -9), V(10, -5, 9));
        b.boite(V(-10, -5, 5), V(10, 5, 9));
        b.boite(V(-10, -5, -9), V(10, 5, -5));
        b.boite(V(-3, 9, -3), V(3, 22, 3));
        break;
    case Genre::pivot:
        palier(f, -9, 9, 5, 11);
        b.cylindre(V(-32, 0, 0), V(32, 0, 0), 5);
        b.cylindre(V(-13, 0, 0), V(-9, 0, 0), 8);
        b.cylindre(V(9, 0, 0), V(13, 0, 0), 8);
        manivelle(b, 26);
        break;
    case Genre::pivotGlissant:
        palier(f, -11, 11, 5, 11);
        b.cylindre(V(-34, 0, 0), V(30, 0, 0), 5);
        manivelle(b, 24);
        break;
    case Genre::helicoidale:
        palier(f, -9, 9, 6, 12);
        b.cylindre(V(-34, 0, 0), V(30, 0, 0), 5);
        b.helice(-34, 30, 5.2f, pasHelice, 1.1f);
        manivelle(b, 24);
        break;
    case Genre::spheriqueADoigt:
        // The finger goes up from the ball between two cheeks: it may swing along
        // x and turn on itself, never lean toward z.
        coupelle(f);
        f.boite(V(-18, 0, -7), V(-15, 22, 7));
        f.boite(V(-15, 14, 3.4f), V(13, 22, 6));
        f.boite(V(-15, 14, -6), V(13, 22, -3.4f));
        rotule(b, 10);
        b.cylindre(V(0, 8, 0), V(0, 28, 0), 2.6f, 20);
        b.sphere(V(0, 28, 0), 3.2f, 10, 20);
        break;
    case Genre::spherique:
        coupelle(f);
        rotule(b, 10);
        break;
    case Genre::appuiPlan:
        plaque(f);
        b.boite(V(-16, 0, -10), V(16, 7, 10));
        b.boite(V(-3, 7, -3), V(3, 22, 3));
        b.boite(V(3, 17, -2), V(13, 22, 2));
        break;
    case Genre::lineaireAnnulaire:
        // The tube is cut open on the viewer's side, so that the ball shows.
        f.tubeOuvert(V(-22, 0, 0), V(22, 0, 0), 10, 13, V(0, 0, 1), -100, 35);
        f.boite(V(-6, -28, -9), V(6, -11, 9));
        f.boite(V(-17, -32, -13), V(17, -28, 13));
        rotule(b, 10);
        break;
    case Genre::lineaireRectiligne:
        plaque(f);
        b.cylindre(V(-18, 6, 0), V(18, 6, 0), 6);
        b.boite(V(-2.5f, 10, -2.5f), V(2.5f, 26, 2.5f));
        b.boite(V(2.5f, 21, -2), V(11, 26, 2));
        m.centreRotation = V(0, 6, 0);
        break;
    case Genre::ponctuelle:
        plaque(f);
        b.sphere(V(0, 8, 0), 8);
        b.boite(V(-2, 14, -2), V(2, 28, 2));
        b.boite(V(2, 23, -1.5f), V(10, 28, 1.5f));
        m.centreRotation = V(0, 8, 0);
        break;
    case Genre::libre:
        // Nothing holds the moving part: it floats over the fixed one, high enough
        // that at the bottom of its Ty stroke it still clearly stands off the plate.
        f.boite(V(-30, -33, -14), V(30, -27, 14));
        b.boite(V(-12, -1, -8), V(12, 9, 8));
        b.cylindre(V(0, 9, 0), V(0, 19, 0), 4, 24);
        b.boite(V(12, 2, -2), V(22, 6, 2));
        m.centreRotation = V(0, 5, 0);
        break;
    case Genre::nonNormalisee: break;
    }
    return m;
}

QMatrix4x4 placement(Genre genre, const Modele &m, int mouvement, double phase)
{
    const double onde = qSin(2 * M_PI * phase);
    QMatrix4x4 t;
    static const QVector3D axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (genre == Genre::helicoidale) {
        // One motion only: the screw turns and advances together.
        const double angle = 300 * onde;
        t.translate(axes[0] * float(pasHelice * angle / 360));
        t.rotate(float(angle), axes[0]);
        return t;
    }
    if (mouvement < 3) {
        t.translate(axes[mouvement] * float(9 * onde));
        return t;
    }
    const QVector3D axe = axes[mouvement - 3];
    const bool tour = (genre == Genre::pivot || genre == Genre::pivotGlissant) && mouvement == 3;
    const double angle = tour ? 360 * phase : 28 * onde;
    t.translate(m.centreRotation);
    t.rotate(float(angle), axe);
    t.translate(-m.centreRotation);
    return t;
}

} // namespace jointara
