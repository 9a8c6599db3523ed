#pragma once

// The arithmetic of the colouring exercises that needs no window: which zone a
// key pixel names, which item holds which zone, the pattern of an item and the
// check of the patterns against the solutions.

#include "platform/Couleur.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

struct ModeColoriage;

// The tables of the window hold at most this many zones and this many parts or
// classes; a count read beyond them refuses the exercise.
constexpr int MaxZones = 1000;
constexpr int MaxCouleurs = 1000;

// A count as the window takes it: a negative one is 0.
inline int CompteLu(int valeur)
{
    return valeur < 0 ? 0 : valeur;
}

// The refusal of a count beyond the tables: what "condition.inf" announces (its
// count and what it counts, "zones", "pièces"…), the limit, an empty line and
// the sentence of a refused opening.
QString MessageCompteExcessif(int compte, const QString &quoi, int limite);

// The zone whose key is that colour: the first i in 1..nbZones with
// couleurZone[i] == couleur (the values compared unchanged), or -1. White and
// black are never keys. couleurZone holds at least nbZones + 1 entries (entry 0
// unused); nbZones is taken within 0..MaxZones.
int ChercherZone(TColor couleur, const TColor *couleurZone, int nbZones);

// The key picture's pixel at (x, y) as 00BBGGRR, or $FFFFFFFF (-1) outside it.
TColor PixelCle(const QImage &cle, int x, int y);

// The hover layer of a zone, in one pass: each pixel of calque is grey where the
// key pixel has the colour cleZone, white elsewhere. Pictures of different sizes:
// the layer turns white and the recolouring refuses with its message.
void CalqueSurvol(const QImage &cle, QImage &calque, TColor cleZone, TColor gris);

// Where each colour of the key picture lies: the smallest rectangle holding all
// its pixels, found in one pass when the picture is loaded. A zone's paint then
// visits that rectangle only, instead of the whole picture.
class EtenduesCles
{
public:
    void Calculer(const QImage &cle);
    // Empty for a colour that the picture does not hold.
    QRect Etendue(TColor couleur) const { return m_etendues.value(couleur); }

private:
    QHash<TColor, QRect> m_etendues;
};

// CopierColorBmpToColorImage(cle, cible, cleZone, nouvelle) within the rectangle
// dans, which holds every pixel of the key colour: the same result in a fraction
// of the work. Pictures of different sizes: the shared routine's refusal.
void RecolorerZone(const QImage &cle, QImage &cible, TColor cleZone, TColor nouvelle, const QRect &dans);

// Fills the rectangle of the picture with the colour (what lies outside is cut).
void RemplirRectangle(QImage &image, const QRect &rectangle, TColor couleur);

// Which list item holds which zone: items 0..MaxCouleurs (0 is "Effacer"), zones
// 1..MaxZones. Out-of-range indices read as false and are never written.
class TableAffectation
{
public:
    TableAffectation();
    bool operator()(int item, int zone) const;
    void Fixer(int item, int zone, bool valeur);
    // Zone z given to item i alone, among the items 0..nbCouleurs.
    void Attribuer(int zone, int item, int nbCouleurs);
    // The item of 0..nbCouleurs that holds the zone; -1 when none does.
    int ItemDeZone(int zone, int nbCouleurs) const;
    // The item's pattern: nbZones characters, the z-th "1" when the item holds zone z.
    QString Motif(int item, int nbZones) const;

private:
    static bool dedans(int item, int zone);
    std::vector<unsigned char> m_table;
};

// The check of the patterns. motifs and solutions are indexed 1..n (entry 0
// unused), actifs too: actifs[h] is true while item h is not found. The result
// is the enabled flags after the check: in "Décodage de plan" item h is found
// when its pattern equals solution h, in "Classe d'équivalence" when it equals
// any of the n solutions; a found item stays found.
std::vector<bool> ActifsApresVerification(const ModeColoriage &mode, const std::vector<QString> &motifs,
                                          const std::vector<QString> &solutions, const std::vector<bool> &actifs);
