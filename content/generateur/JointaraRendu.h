#pragma once
// A small renderer for Jointara's pictures and clips: solids made of triangles,
// drawn with a depth buffer (so that parts passing through each other, as a ball
// in its cup, are seen right), outlined where one surface meets another, and
// smoothed by drawing at twice the size. The same scene gives the 3D picture,
// the three plane views and every frame of a clip, so they cannot disagree.

#include <QColor>
#include <QImage>
#include <QList>
#include <QMatrix4x4>
#include <QVector3D>

namespace jointara {

struct Triangle
{
    QVector3D p[3];
    QVector3D n[3];
    int surface = 0; // triangles of one smooth surface share it: no outline between them
};

// One part of a joint: its triangles and its colour.
class Solide
{
public:
    explicit Solide(const QColor &couleur = Qt::gray) : m_couleur(couleur) {}

    QColor couleur() const { return m_couleur; }
    const QList<Triangle> &triangles() const { return m_triangles; }

    // Axis-aligned box.
    void boite(QVector3D min, QVector3D max);
    // Cylinder from a to b; closed at both ends.
    void cylindre(QVector3D a, QVector3D b, float rayon, int cotes = 40, bool fonds = true);
    // Tube from a to b between two radii; with a cut-away, the angular sector
    // [debutCoupe, finCoupe] (degrees about the axis, from the direction `reference`) is left out.
    void tube(QVector3D a, QVector3D b, float rInterieur, float rExterieur, int cotes = 40);
    void tubeOuvert(QVector3D a, QVector3D b, float rInterieur, float rExterieur, QVector3D reference, float debutCoupe,
                    float finCoupe, int cotes = 40);
    void sphere(QVector3D centre, float rayon, int anneaux = 20, int cotes = 40);
    // A thread: a small round bar wound round the axis x, from x0 to x1.
    void helice(float x0, float x1, float rayon, float pas, float epaisseur);

    // Moves every triangle (positions and normals).
    Solide transforme(const QMatrix4x4 &m) const;
    void ajouter(const Solide &autre);

private:
    int nouvelleSurface() { return ++m_surfaces; }
    void ajouterTriangle(QVector3D a, QVector3D b, QVector3D c, QVector3D na, QVector3D nb, QVector3D nc, int s);
    void ajouterQuad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, QVector3D n, int s);

    QColor m_couleur;
    QList<Triangle> m_triangles;
    int m_surfaces = 0;
};

// How the scene is looked at: an orthographic view.
struct Vue
{
    QVector3D droite;         // the screen's right, in the joint's frame
    QVector3D haut;           // the screen's up
    QVector3D versSpectateur; // toward the viewer
    bool ombrage = true;      // shaded (3D) or flat colours (plane views)

    // The joint's own frame: x right, y up, z toward the viewer in "Face".
    static Vue perspective();
    static Vue face();          // plane (x, y), seen from +z
    static Vue droiteVue();     // plane (z, y), seen from -x: z to the right
    static Vue dessus();        // plane (x, z), seen from +y: z down
    static Vue numero(int vue); // 0 perspective, 1 face, 2 droite, 3 dessus
};

// Draws the solids on white, `taille` pixels square, `echelle` pixels per unit,
// the frame's origin at `centre` (in pixels).
QImage rendre(const QList<Solide> &solides, const Vue &vue, int taille, double echelle, QPointF centre);

// Where a point of the joint's frame falls on the picture.
QPointF projeter(const Vue &vue, QVector3D point, double echelle, QPointF centre);

} // namespace jointara
