#pragma once
// Jointara's catalogue: one entry for each state the table of degrees of freedom
// can reach (the 64 codes with their count of free motions, and the three codes
// of a translation and a rotation along one axis with the count 1). Each standard
// joint is drawn once along its own axes (axis x, normal y); its entries for the
// other directions name the frame that carries the table's axes onto its own.

#include <QList>
#include <QString>

namespace jointara {

enum class Genre {
    encastrement,
    glissiere,
    pivot,
    helicoidale,
    pivotGlissant,
    spheriqueADoigt,
    spherique,
    appuiPlan,
    lineaireAnnulaire,
    lineaireRectiligne,
    ponctuelle,
    libre,
    nonNormalisee,
};

// The name of the joint: shown after "Liaison " and the base of its files.
QString nomGenre(Genre genre);
// The motions the joint leaves free along its own axes, "Tx Ty Tz Rx Ry Rz" as "0"/"1".
QString dlPropre(Genre genre);
QList<Genre> genresNormalises();

// The own axis letter ("x", "y", "z") carrying the table's axis `lettre` in frame
// `repere` (1..6, the six orders of the three axes); empty otherwise.
QString axePropre(const QString &lettre, int repere);
// +1, or -1 where the frame draws that table axis against the own axis, so that
// the three drawn axes always make a right-handed frame.
int sensAxe(const QString &lettre, int repere);

struct Entree
{
    QString dl;
    int nbrDl = 0;
    Genre genre = Genre::nonNormalisee;
    QString axe, normale, arete;
    int repere = 1;
};

// The 67 entries, in the order of the file.
QList<Entree> catalogue();

// Writes "liaisons.ini" into the folder.
void ecrireCatalogue(const QString &dossierRessource);

} // namespace jointara
