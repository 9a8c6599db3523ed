#include "JointaraCatalogue.h"

#include "Ecriture.h"

#include <QMap>
#include <QPair>

namespace jointara {

namespace {

// Own axis of the table's x, y and z in each frame.
const char *const tableReperes[6][3] = {
    {"x", "y", "z"}, {"z", "x", "y"}, {"y", "z", "x"}, {"x", "z", "y"}, {"y", "x", "z"}, {"z", "y", "x"},
};

int indiceLettre(const QString &lettre)
{
    if (lettre == QLatin1String("x"))
        return 0;
    if (lettre == QLatin1String("y"))
        return 1;
    if (lettre == QLatin1String("z"))
        return 2;
    return -1;
}

// The table's axis carried onto the own axis `propre` in that frame.
QString lettreTable(const QString &propre, int repere)
{
    for (const char *l : {"x", "y", "z"})
        if (axePropre(QLatin1String(l), repere) == propre)
            return QLatin1String(l);
    return QString();
}

QString texteAxe(const QString &lettreTable)
{
    return QStringLiteral("(O, %1)").arg(lettreTable);
}

// The table's code of a joint whose own free motions are `propre`, seen in that frame.
QString dlTable(const QString &propre, int repere)
{
    QString dl(6, QLatin1Char('0'));
    for (int k = 0; k < 6; ++k) {
        const QString lettre = QString(QLatin1Char(char('x' + k % 3)));
        const int i = indiceLettre(axePropre(lettre, repere));
        dl[k] = propre[(k < 3 ? 0 : 3) + i];
    }
    return dl;
}

QList<int> reperesDuGenre(Genre genre)
{
    switch (genre) {
    case Genre::encastrement:
    case Genre::spherique:
    case Genre::libre: return {1};
    case Genre::lineaireRectiligne:
        // Six lines and normals: every order of the axes.
        return {1, 2, 3, 4, 5, 6};
    default:
        // The joint's own x (or its normal y) along each of the table's axes;
        // the three turning frames keep every picture right-handed.
        return {1, 2, 3};
    }
}

} // namespace

QString nomGenre(Genre genre)
{
    switch (genre) {
    case Genre::encastrement: return QStringLiteral("encastrement");
    case Genre::glissiere: return QStringLiteral("glissière");
    case Genre::pivot: return QStringLiteral("pivot");
    case Genre::helicoidale: return QStringLiteral("hélicoïdale");
    case Genre::pivotGlissant: return QStringLiteral("pivot glissant");
    case Genre::spheriqueADoigt: return QStringLiteral("sphérique à doigt");
    case Genre::spherique: return QStringLiteral("sphérique");
    case Genre::appuiPlan: return QStringLiteral("appui plan");
    case Genre::lineaireAnnulaire: return QStringLiteral("linéaire annulaire");
    case Genre::lineaireRectiligne: return QStringLiteral("linéaire rectiligne");
    case Genre::ponctuelle: return QStringLiteral("ponctuelle");
    case Genre::libre: return QStringLiteral("libre");
    case Genre::nonNormalisee: return QStringLiteral("non normalisée");
    }
    return QString();
}

QString dlPropre(Genre genre)
{
    switch (genre) {
    case Genre::encastrement: return QStringLiteral("000000");
    case Genre::glissiere: return QStringLiteral("100000");
    case Genre::pivot: return QStringLiteral("000100");
    case Genre::helicoidale: return QStringLiteral("100100");
    case Genre::pivotGlissant: return QStringLiteral("100100");
    case Genre::spheriqueADoigt: return QStringLiteral("000011"); // the finger stops the turn about x
    case Genre::spherique: return QStringLiteral("000111");
    case Genre::appuiPlan: return QStringLiteral("101010");
    case Genre::lineaireAnnulaire: return QStringLiteral("100111");
    case Genre::lineaireRectiligne: return QStringLiteral("101110"); // line x, normal y
    case Genre::ponctuelle: return QStringLiteral("101111");
    case Genre::libre: return QStringLiteral("111111");
    case Genre::nonNormalisee: return QString();
    }
    return QString();
}

QList<Genre> genresNormalises()
{
    return {Genre::encastrement,      Genre::glissiere,          Genre::pivot,      Genre::helicoidale,
            Genre::pivotGlissant,     Genre::spheriqueADoigt,    Genre::spherique,  Genre::appuiPlan,
            Genre::lineaireAnnulaire, Genre::lineaireRectiligne, Genre::ponctuelle, Genre::libre};
}

QString axePropre(const QString &lettre, int repere)
{
    const int i = indiceLettre(lettre);
    if (i < 0 || repere < 1 || repere > 6)
        return QString();
    return QLatin1String(tableReperes[repere - 1][i]);
}

int sensAxe(const QString &lettre, int repere)
{
    // Frames 4 to 6 exchange two axes, a reflection: the table's z is drawn the
    // other way. The joints are symmetric, so their pictures stay true.
    return repere >= 4 && lettre == QLatin1String("z") ? -1 : 1;
}

QList<Entree> catalogue()
{
    QList<Entree> entrees;
    QMap<QPair<QString, int>, bool> pris;
    for (Genre genre : genresNormalises()) {
        const QString propre = dlPropre(genre);
        for (int repere : reperesDuGenre(genre)) {
            Entree e;
            e.genre = genre;
            e.repere = repere;
            e.dl = dlTable(propre, repere);
            e.nbrDl = genre == Genre::helicoidale ? 1 : int(propre.count(QLatin1Char('1')));
            const QString axeX = texteAxe(lettreTable(QStringLiteral("x"), repere));
            const QString axeY = texteAxe(lettreTable(QStringLiteral("y"), repere));
            switch (genre) {
            case Genre::glissiere:
            case Genre::pivot:
            case Genre::helicoidale:
            case Genre::pivotGlissant:
            case Genre::lineaireAnnulaire: e.axe = axeX; break;
            // The axis line names the axis of a free motion: the finger's own x
            // is the one rotation it blocks, which a pupil would read the other
            // way round, and no one axis carries the two free rotations. The
            // table beside the name shows them.
            case Genre::spheriqueADoigt: break;
            case Genre::appuiPlan:
            case Genre::ponctuelle: e.normale = axeY; break;
            case Genre::lineaireRectiligne:
                e.normale = axeY;
                e.arete = axeX;
                break;
            default: break;
            }
            const QPair<QString, int> etat(e.dl, e.nbrDl);
            if (pris.contains(etat))
                throw ErreurGeneration(QStringLiteral("Deux liaisons pour l'état %1 (%2)").arg(e.dl).arg(e.nbrDl));
            pris.insert(etat, true);
            entrees.append(e);
        }
    }
    // Every other state of the table: a set of free motions no standard joint has.
    for (int code = 0; code < 64; ++code) {
        QString dl;
        for (int k = 5; k >= 0; --k)
            dl += (code >> k) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        QList<int> comptes = {int(dl.count(QLatin1Char('1')))};
        if (dl == QLatin1String("100100") || dl == QLatin1String("010010") || dl == QLatin1String("001001"))
            comptes.append(1);
        for (int nbr : comptes) {
            if (pris.contains({dl, nbr}))
                continue;
            Entree e;
            e.dl = dl;
            e.nbrDl = nbr;
            e.genre = Genre::nonNormalisee;
            e.repere = 1;
            pris.insert({dl, nbr}, true);
            entrees.append(e);
        }
    }
    if (entrees.size() != 67)
        throw ErreurGeneration(
            QStringLiteral("Le catalogue de Jointara a %1 entrées au lieu de 67").arg(entrees.size()));
    return entrees;
}

void ecrireCatalogue(const QString &dossierRessource)
{
    FichierIni ini;
    const QList<Entree> entrees = catalogue();
    for (int i = 0; i < entrees.size(); ++i) {
        const Entree &e = entrees[i];
        const QString section = QStringLiteral("Liaison%1").arg(i + 1);
        ini.ecrire(section, QStringLiteral("Dl"), e.dl);
        ini.ecrire(section, QStringLiteral("NbrDl"), e.nbrDl);
        ini.ecrire(section, QStringLiteral("Nom"), nomGenre(e.genre));
        ini.ecrire(section, QStringLiteral("Axe"), e.axe);
        ini.ecrire(section, QStringLiteral("Normale"), e.normale);
        ini.ecrire(section, QStringLiteral("Arete"), e.arete);
        ini.ecrire(section, QStringLiteral("Repere"), e.repere);
    }
    ini.enregistrer(dossierRessource + QStringLiteral("/liaisons.ini"));
}

} // namespace jointara
