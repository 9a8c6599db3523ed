#include "colouring/ZonesColoriage.h"

#include "colouring/ModesColoriage.h"
#include "commun/FPti.h"

#include <algorithm>

QString MessageCompteExcessif(int compte, const QString &quoi, int limite)
{
    return QStringLiteral("Le fichier \"condition.inf\" annonce %1 %2 : un exercice en compte au plus %3.\r\r"
                          "Impossible d'ouvrir cet exercice de ce mécanisme.")
        .arg(compte)
        .arg(quoi)
        .arg(limite);
}

int ChercherZone(TColor couleur, const TColor *couleurZone, int nbZones)
{
    if (couleur == clWhite || couleur == clBlack)
        return -1;
    const int n = std::clamp(nbZones, 0, MaxZones);
    for (int i = 1; i <= n; ++i)
        if (couleurZone[i] == couleur)
            return i;
    return -1;
}

TColor PixelCle(const QImage &cle, int x, int y)
{
    if (x < 0 || y < 0 || x >= cle.width() || y >= cle.height())
        return TColor(-1);
    if (cle.format() != QImage::Format_RGB888) {
        const QRgb p = cle.pixel(x, y);
        return TColor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
    }
    const uchar *p = cle.constScanLine(y) + 3 * x;
    return TColor(p[0] | p[1] << 8 | p[2] << 16);
}

void CalqueSurvol(const QImage &cle, QImage &calque, TColor cleZone, TColor gris)
{
    if (cle.size() != calque.size() || cle.format() != QImage::Format_RGB888 ||
        calque.format() != QImage::Format_RGB888) {
        // The layer is cleared, then the shared recolouring refuses (or, for
        // pictures of one size in another format, does the work).
        calque.fill(Qt::white);
        CopierColorBmpToColorImage(cle, calque, cleZone, gris);
        return;
    }
    const Rgb k = versRgb(cleZone);
    const Rgb g = versRgb(gris);
    const int largeur = cle.width();
    for (int y = 0; y < cle.height(); ++y) {
        const uchar *s = cle.constScanLine(y);
        uchar *d = calque.scanLine(y);
        for (int x = 0; x < largeur; ++x, s += 3, d += 3) {
            const bool dansZone = s[0] == k.r && s[1] == k.g && s[2] == k.b;
            d[0] = dansZone ? g.r : 0xFF;
            d[1] = dansZone ? g.g : 0xFF;
            d[2] = dansZone ? g.b : 0xFF;
        }
    }
}

void EtenduesCles::Calculer(const QImage &cle)
{
    m_etendues.clear();
    if (cle.format() != QImage::Format_RGB888)
        return;
    const int largeur = cle.width();
    for (int y = 0; y < cle.height(); ++y) {
        const uchar *p = cle.constScanLine(y);
        int x = 0;
        while (x < largeur) {
            // One run of pixels of one colour, one look-up.
            const TColor c = TColor(p[3 * x] | p[3 * x + 1] << 8 | p[3 * x + 2] << 16);
            int fin = x + 1;
            while (fin < largeur && TColor(p[3 * fin] | p[3 * fin + 1] << 8 | p[3 * fin + 2] << 16) == c)
                ++fin;
            QRect &r = m_etendues[c];
            const QRect ligne(x, y, fin - x, 1);
            r = r.isNull() ? ligne : r.united(ligne);
            x = fin;
        }
    }
}

void RecolorerZone(const QImage &cle, QImage &cible, TColor cleZone, TColor nouvelle, const QRect &dans)
{
    if (cle.size() != cible.size() || cle.format() != QImage::Format_RGB888 ||
        cible.format() != QImage::Format_RGB888) {
        CopierColorBmpToColorImage(cle, cible, cleZone, nouvelle);
        return;
    }
    const QRect r = dans.intersected(cle.rect());
    if (r.isEmpty())
        return;
    const Rgb k = versRgb(cleZone);
    const Rgb n = versRgb(nouvelle);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar *s = cle.constScanLine(y) + 3 * r.left();
        uchar *d = cible.scanLine(y) + 3 * r.left();
        for (int x = r.left(); x <= r.right(); ++x, s += 3, d += 3)
            if (s[0] == k.r && s[1] == k.g && s[2] == k.b) {
                d[0] = n.r;
                d[1] = n.g;
                d[2] = n.b;
            }
    }
}

void RemplirRectangle(QImage &image, const QRect &rectangle, TColor couleur)
{
    const QRect r = rectangle.intersected(image.rect());
    if (r.isEmpty() || image.format() != QImage::Format_RGB888)
        return;
    const Rgb c = versRgb(couleur);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *d = image.scanLine(y) + 3 * r.left();
        for (int x = r.left(); x <= r.right(); ++x, d += 3) {
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
        }
    }
}

TableAffectation::TableAffectation() : m_table(size_t(MaxCouleurs + 1) * (MaxZones + 1), 0) {}

bool TableAffectation::dedans(int item, int zone)
{
    return item >= 0 && item <= MaxCouleurs && zone >= 1 && zone <= MaxZones;
}

bool TableAffectation::operator()(int item, int zone) const
{
    return dedans(item, zone) && m_table[size_t(item) * (MaxZones + 1) + zone] != 0;
}

void TableAffectation::Fixer(int item, int zone, bool valeur)
{
    if (dedans(item, zone))
        m_table[size_t(item) * (MaxZones + 1) + zone] = valeur ? 1 : 0;
}

void TableAffectation::Attribuer(int zone, int item, int nbCouleurs)
{
    const int n = std::clamp(nbCouleurs, 0, MaxCouleurs);
    for (int k = 0; k <= n; ++k)
        Fixer(k, zone, false);
    Fixer(item, zone, true);
}

int TableAffectation::ItemDeZone(int zone, int nbCouleurs) const
{
    const int n = std::clamp(nbCouleurs, 0, MaxCouleurs);
    for (int k = 0; k <= n; ++k)
        if ((*this)(k, zone))
            return k;
    return -1;
}

QString TableAffectation::Motif(int item, int nbZones) const
{
    const int n = std::clamp(nbZones, 0, MaxZones);
    QString motif(n, QLatin1Char('0'));
    for (int z = 1; z <= n; ++z)
        if ((*this)(item, z))
            motif[z - 1] = QLatin1Char('1');
    return motif;
}

std::vector<bool> ActifsApresVerification(const ModeColoriage &mode, const std::vector<QString> &motifs,
                                          const std::vector<QString> &solutions, const std::vector<bool> &actifs)
{
    std::vector<bool> apres = actifs;
    const size_t n = std::min({motifs.size(), solutions.size(), actifs.size()});
    const bool classes = mode.code == ModeClasses().code;
    for (size_t h = 1; h < n; ++h) {
        if (!apres[h])
            continue;
        if (classes) {
            for (size_t s = 1; s < n; ++s)
                if (motifs[h] == solutions[s]) {
                    apres[h] = false;
                    break;
                }
        } else if (motifs[h] == solutions[h]) {
            apres[h] = false;
        }
    }
    return apres;
}
