#include "JointaraRendu.h"

#include <QtMath>
#include <algorithm>
#include <limits>
#include <vector>

namespace jointara {

namespace {

// Two unit vectors square to the axis and to each other.
void base(QVector3D axe, QVector3D &u, QVector3D &v)
{
    axe.normalize();
    const QVector3D essai = qAbs(axe.x()) < 0.9f ? QVector3D(1, 0, 0) : QVector3D(0, 1, 0);
    u = QVector3D::crossProduct(axe, essai).normalized();
    v = QVector3D::crossProduct(axe, u).normalized();
}

} // namespace

void Solide::ajouterTriangle(QVector3D a, QVector3D b, QVector3D c, QVector3D na, QVector3D nb, QVector3D nc, int s)
{
    Triangle t;
    t.p[0] = a;
    t.p[1] = b;
    t.p[2] = c;
    t.n[0] = na;
    t.n[1] = nb;
    t.n[2] = nc;
    t.surface = s;
    m_triangles.append(t);
}

void Solide::ajouterQuad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, QVector3D n, int s)
{
    ajouterTriangle(a, b, c, n, n, n, s);
    ajouterTriangle(a, c, d, n, n, n, s);
}

void Solide::boite(QVector3D m, QVector3D M)
{
    const float x0 = m.x(), y0 = m.y(), z0 = m.z(), x1 = M.x(), y1 = M.y(), z1 = M.z();
    ajouterQuad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {1, 0, 0}, nouvelleSurface());
    ajouterQuad({x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {-1, 0, 0}, nouvelleSurface());
    ajouterQuad({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, 1, 0}, nouvelleSurface());
    ajouterQuad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {0, -1, 0}, nouvelleSurface());
    ajouterQuad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, 1}, nouvelleSurface());
    ajouterQuad({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {0, 0, -1}, nouvelleSurface());
}

void Solide::cylindre(QVector3D a, QVector3D b, float rayon, int cotes, bool fonds)
{
    QVector3D u, v;
    const QVector3D axe = (b - a).normalized();
    base(axe, u, v);
    const int cote = nouvelleSurface();
    const int fondA = nouvelleSurface(), fondB = nouvelleSurface();
    for (int i = 0; i < cotes; ++i) {
        const float t0 = 2 * float(M_PI) * i / cotes, t1 = 2 * float(M_PI) * (i + 1) / cotes;
        const QVector3D r0 = u * qCos(t0) + v * qSin(t0), r1 = u * qCos(t1) + v * qSin(t1);
        ajouterTriangle(a + r0 * rayon, b + r0 * rayon, b + r1 * rayon, r0, r0, r1, cote);
        ajouterTriangle(a + r0 * rayon, b + r1 * rayon, a + r1 * rayon, r0, r1, r1, cote);
        if (fonds) {
            ajouterTriangle(a, a + r0 * rayon, a + r1 * rayon, -axe, -axe, -axe, fondA);
            ajouterTriangle(b, b + r0 * rayon, b + r1 * rayon, axe, axe, axe, fondB);
        }
    }
}

void Solide::tube(QVector3D a, QVector3D b, float rInterieur, float rExterieur, int cotes)
{
    QVector3D u, v;
    base(b - a, u, v);
    tubeOuvert(a, b, rInterieur, rExterieur, u, 0, 0, cotes);
}

void Solide::tubeOuvert(QVector3D a, QVector3D b, float ri, float re, QVector3D reference, float debutCoupe,
                        float finCoupe, int cotes)
{
    const QVector3D axe = (b - a).normalized();
    const QVector3D u = (reference - axe * QVector3D::dotProduct(reference, axe)).normalized();
    const QVector3D v = QVector3D::crossProduct(axe, u);
    const bool coupe = finCoupe > debutCoupe;
    // Without a cut-away the tube goes all the way round.
    const float debut = coupe ? qDegreesToRadians(finCoupe) : 0;
    const float etendue = coupe ? 2 * float(M_PI) - qDegreesToRadians(finCoupe - debutCoupe) : 2 * float(M_PI);
    const int exterieur = nouvelleSurface(), interieur = nouvelleSurface();
    const int bordA = nouvelleSurface(), bordB = nouvelleSurface();
    for (int i = 0; i < cotes; ++i) {
        const float t0 = debut + etendue * i / cotes, t1 = debut + etendue * (i + 1) / cotes;
        const QVector3D r0 = u * qCos(t0) + v * qSin(t0), r1 = u * qCos(t1) + v * qSin(t1);
        ajouterTriangle(a + r0 * re, b + r0 * re, b + r1 * re, r0, r0, r1, exterieur);
        ajouterTriangle(a + r0 * re, b + r1 * re, a + r1 * re, r0, r1, r1, exterieur);
        ajouterTriangle(a + r0 * ri, b + r0 * ri, b + r1 * ri, -r0, -r0, -r1, interieur);
        ajouterTriangle(a + r0 * ri, b + r1 * ri, a + r1 * ri, -r0, -r1, -r1, interieur);
        ajouterQuad(a + r0 * ri, a + r0 * re, a + r1 * re, a + r1 * ri, -axe, bordA);
        ajouterQuad(b + r0 * ri, b + r0 * re, b + r1 * re, b + r1 * ri, axe, bordB);
    }
    if (coupe) {
        for (float t : {debut, debut + etendue}) {
            const QVector3D r = u * qCos(t) + v * qSin(t);
            const QVector3D n = QVector3D::crossProduct(axe, r) * (t == debut ? -1.f : 1.f);
            ajouterQuad(a + r * ri, a + r * re, b + r * re, b + r * ri, n, nouvelleSurface());
        }
    }
}

void Solide::sphere(QVector3D c, float rayon, int anneaux, int cotes)
{
    const int s = nouvelleSurface();
    auto point = [&](int i, int j) {
        const float phi = float(M_PI) * i / anneaux, theta = 2 * float(M_PI) * j / cotes;
        return QVector3D(qSin(phi) * qCos(theta), qCos(phi), qSin(phi) * qSin(theta));
    };
    for (int i = 0; i < anneaux; ++i) {
        for (int j = 0; j < cotes; ++j) {
            const QVector3D a = point(i, j), b = point(i + 1, j), d = point(i, j + 1), e = point(i + 1, j + 1);
            ajouterTriangle(c + a * rayon, c + b * rayon, c + e * rayon, a, b, e, s);
            ajouterTriangle(c + a * rayon, c + e * rayon, c + d * rayon, a, e, d, s);
        }
    }
}

void Solide::helice(float x0, float x1, float rayon, float pas, float epaisseur)
{
    const int s = nouvelleSurface();
    const int pasParTour = 28, cotes = 8;
    const int n = int((x1 - x0) / pas * pasParTour);
    auto centre = [&](int i) {
        const float x = x0 + (x1 - x0) * i / n;
        const float t = 2 * float(M_PI) * (x - x0) / pas;
        return QVector3D(x, rayon * qCos(t), rayon * qSin(t));
    };
    for (int i = 0; i < n; ++i) {
        const QVector3D a = centre(i), b = centre(i + 1);
        QVector3D u, v;
        base(b - a, u, v);
        for (int k = 0; k < cotes; ++k) {
            const float t0 = 2 * float(M_PI) * k / cotes, t1 = 2 * float(M_PI) * (k + 1) / cotes;
            const QVector3D r0 = u * qCos(t0) + v * qSin(t0), r1 = u * qCos(t1) + v * qSin(t1);
            ajouterTriangle(a + r0 * epaisseur, b + r0 * epaisseur, b + r1 * epaisseur, r0, r0, r1, s);
            ajouterTriangle(a + r0 * epaisseur, b + r1 * epaisseur, a + r1 * epaisseur, r0, r1, r1, s);
        }
    }
}

Solide Solide::transforme(const QMatrix4x4 &m) const
{
    Solide r(m_couleur);
    r.m_surfaces = m_surfaces;
    r.m_triangles.reserve(m_triangles.size());
    for (const Triangle &t : m_triangles) {
        Triangle u = t;
        for (int i = 0; i < 3; ++i) {
            u.p[i] = m.map(t.p[i]);
            u.n[i] = m.mapVector(t.n[i]).normalized();
        }
        r.m_triangles.append(u);
    }
    return r;
}

void Solide::ajouter(const Solide &autre)
{
    for (Triangle t : autre.m_triangles) {
        t.surface += m_surfaces;
        m_triangles.append(t);
    }
    m_surfaces += autre.m_surfaces;
}

Vue Vue::perspective()
{
    // Seen from the front, a little from the right and from above.
    const QVector3D vers = QVector3D(0.55f, 0.5f, 1.0f).normalized();
    const QVector3D droite = QVector3D::crossProduct(QVector3D(0, 1, 0), vers).normalized();
    const QVector3D haut = QVector3D::crossProduct(vers, droite).normalized();
    return Vue{droite, haut, vers, true};
}

Vue Vue::face()
{
    return Vue{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false};
}
Vue Vue::droiteVue()
{
    return Vue{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, false};
}
Vue Vue::dessus()
{
    return Vue{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, false};
}

Vue Vue::numero(int vue)
{
    switch (vue) {
    case 1: return face();
    case 2: return droiteVue();
    case 3: return dessus();
    default: return perspective();
    }
}

QPointF projeter(const Vue &vue, QVector3D point, double echelle, QPointF centre)
{
    return QPointF(centre.x() + echelle * QVector3D::dotProduct(point, vue.droite),
                   centre.y() - echelle * QVector3D::dotProduct(point, vue.haut));
}

QImage rendre(const QList<Solide> &solides, const Vue &vue, int taille, double echelle, QPointF centre)
{
    constexpr int sur = 2; // drawn at twice the size, then averaged: smooth edges
    const int n = taille * sur;
    const float inf = -std::numeric_limits<float>::infinity();
    std::vector<float> profondeur(size_t(n) * n, inf);
    std::vector<int> surface(size_t(n) * n, -1);
    std::vector<QRgb> couleur(size_t(n) * n, qRgb(255, 255, 255));
    const QVector3D lumiere = (vue.droite * -0.35f + vue.haut * 0.6f + vue.versSpectateur * 0.72f).normalized();

    int base = 0;
    for (const Solide &solide : solides) {
        const QColor c = solide.couleur();
        int plusGrande = 0;
        for (const Triangle &t : solide.triangles()) {
            plusGrande = std::max(plusGrande, t.surface);
            float sx[3], sy[3], sz[3];
            for (int i = 0; i < 3; ++i) {
                const QPointF q = projeter(vue, t.p[i], echelle * sur, centre * sur);
                sx[i] = float(q.x());
                sy[i] = float(q.y());
                sz[i] = QVector3D::dotProduct(t.p[i], vue.versSpectateur);
            }
            const float aire = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
            if (qAbs(aire) < 1e-6f)
                continue;
            const int x0 = std::max(0, int(std::floor(std::min({sx[0], sx[1], sx[2]}))));
            const int x1 = std::min(n - 1, int(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
            const int y0 = std::max(0, int(std::floor(std::min({sy[0], sy[1], sy[2]}))));
            const int y1 = std::min(n - 1, int(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
            for (int y = y0; y <= y1; ++y) {
                const float py = y + 0.5f;
                for (int x = x0; x <= x1; ++x) {
                    const float px = x + 0.5f;
                    const float w0 = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / aire;
                    const float w1 = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / aire;
                    const float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0)
                        continue;
                    const float z = w0 * sz[0] + w1 * sz[1] + w2 * sz[2];
                    const size_t k = size_t(y) * n + x;
                    if (z <= profondeur[k])
                        continue;
                    profondeur[k] = z;
                    surface[k] = base + t.surface;
                    double f = 1.0;
                    if (vue.ombrage) {
                        QVector3D nn = (t.n[0] * w0 + t.n[1] * w1 + t.n[2] * w2).normalized();
                        if (QVector3D::dotProduct(nn, vue.versSpectateur) < 0)
                            nn = -nn;
                        const double d = std::max(0.0f, QVector3D::dotProduct(nn, lumiere));
                        f = 0.5 + 0.6 * d;
                    }
                    auto canal = [f](int v) { return std::clamp(int(v * f), 0, 255); };
                    couleur[k] = qRgb(canal(c.red()), canal(c.green()), canal(c.blue()));
                }
            }
        }
        base += plusGrande + 1;
    }

    // Outlines where one surface meets another or the ground, two fine pixels wide.
    std::vector<QRgb> trace = couleur;
    auto bord = [&](int x, int y, int dx, int dy) {
        const int u = x + dx, v = y + dy;
        if (u < 0 || v < 0 || u >= n || v >= n)
            return false;
        const size_t a = size_t(y) * n + x, b = size_t(v) * n + u;
        if (surface[a] != surface[b])
            return true;
        // The same surface folding behind itself (a sphere's rim over its body).
        return surface[a] >= 0 && qAbs(profondeur[a] - profondeur[b]) > 6.0f / float(echelle);
    };
    const QRgb noir = qRgb(30, 30, 30);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (bord(x, y, 1, 0) || bord(x, y, 0, 1)) {
                // The line lies on the nearer side.
                trace[size_t(y) * n + x] = noir;
                if (x + 1 < n)
                    trace[size_t(y) * n + x + 1] = noir;
                if (y + 1 < n)
                    trace[size_t(y + 1) * n + x] = noir;
            }
        }
    }

    QImage image(taille, taille, QImage::Format_RGB888);
    for (int y = 0; y < taille; ++y) {
        uchar *ligne = image.scanLine(y);
        for (int x = 0; x < taille; ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < sur; ++j) {
                for (int i = 0; i < sur; ++i) {
                    const QRgb q = trace[size_t(y * sur + j) * n + x * sur + i];
                    r += qRed(q);
                    g += qGreen(q);
                    b += qBlue(q);
                }
            }
            ligne[3 * x] = uchar(r / (sur * sur));
            ligne[3 * x + 1] = uchar(g / (sur * sur));
            ligne[3 * x + 2] = uchar(b / (sur * sur));
        }
    }
    return image;
}

} // namespace jointara
