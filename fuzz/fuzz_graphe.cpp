// A graph file (".gdl") on any bytes, opened by both editors as the pupil opens
// one: the graph window and the diagram window each accept or refuse it, with
// the dialog service scripted so that no dialog shows, on a small installation
// of the scratch folder. A graph that the graph window accepts is saved by it
// and read again, by the file reader and by the window: the graph read back is
// the graph saved.

#include "FuzzCommun.h"

#include "diagram/SchemaCinematique.h"
#include "graph/GrapheDesLiaisons.h"
#include "platform/Dialogues.h"
#include "platform/ErreurPlateforme.h"
#include "platform/IniFile.h"
#include "platform/TImage.h"

#include <QFile>

namespace {

// What the graph window holds of a graph, as its file keeps it.
struct Etat
{
    QString dossier;
    int nbrCe = 0;
    int nbrLiaison = 0;
    QList<QStringList> ce;
    QList<QList<int>> liaisons;
    bool operator==(const Etat &) const = default;
};

Etat etat(const TFormGrapheDesLiaisons &f)
{
    Etat e{f.DossierExercice, f.NbrCe, f.NbrLiaison, {}, {}};
    for (int i = 1; i <= f.NbrCe; ++i) {
        const TCe &ce = f.TabCe[i];
        e.ce.append({ColorToString(ce.Couleur), QString::number(ce.Bati), QString::number(ce.Image->Left()),
                     QString::number(ce.Image->Top()), ce.Information});
    }
    for (int j = 1; j <= f.NbrLiaison; ++j) {
        const TLiaisonGraphe &l = f.TabLiaison[j];
        e.liaisons.append({l.Ce1, l.Ce2, l.Liaison3D, l.Liaison2D, l.Inclineaison});
    }
    return e;
}

// Opens, the platform's error counting as a refusal (the application shows it).
template <class Fenetre>
bool ouvrir(Fenetre &fenetre, DialoguesScript &script, const QString &chemin)
{
    script.Vider();
    try {
        fenetre.OuvrirGDL(chemin);
    } catch (const ErreurPlateforme &) {
        return false;
    }
    return script.Journal().isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::preparerApplication();
    static const QString programme = fuzz::programme();
    static DialoguesScript script;
    static auto *graphe = new TFormGrapheDesLiaisons(nullptr, programme);
    static auto *schema = new TFormSchemaCinematique(nullptr, programme);

    const QString chemin = fuzz::ecrireFichier(QStringLiteral("graphe.gdl"), donnees, taille);
    ouvrir(*schema, script, chemin);
    if (!ouvrir(*graphe, script, chemin))
        return 0;

    // Saved into a new file, then opened again.
    const Etat avant = etat(*graphe);
    const QString copie = fuzz::dossierTravail() + QStringLiteral("enregistre.gdl");
    QFile::remove(copie);
    try {
        graphe->Enregistrer(copie);
    } catch (const ErreurPlateforme &) {
        fuzz::echec("the save of an accepted graph failed");
    }
    // The file reader of both editors reads the graph saved.
    {
        const IniFile relu(copie);
        const EnteteGraphe entete = LireEnteteGraphe(relu);
        Etat lu{DossierExerciceDuMecanisme(programme, entete.Mecanisme, QStringLiteral("graphe_des_liaisons")),
                entete.NbrCe,
                entete.NbrLiaison,
                {},
                {}};
        try {
            for (int i = 1; i <= entete.NbrCe && i <= MaxCe; ++i) {
                const CeFichier ce = LireCeFichier(relu, i);
                lu.ce.append({ColorToString(ce.Couleur), QString::number(ce.Bati), QString::number(ce.Left),
                              QString::number(ce.Top), ce.Information});
            }
        } catch (const ErreurPlateforme &) {
            fuzz::echec("a colour saved does not read back");
        }
        for (int j = 1; j <= entete.NbrLiaison && j <= MaxLiaison; ++j) {
            const LiaisonFichier l = LireLiaisonFichier(relu, j);
            lu.liaisons.append({l.Ce1, l.Ce2, l.Liaison3D, l.Liaison2D, l.Inclineaison});
        }
        // A graph whose "Mecanisme" names no installed mechanism (a path) has
        // an empty exercise folder, saved as an empty name, which reads back as
        // the program folder's "/graphe_des_liaisons/": neither is installed.
        if (avant.dossier.isEmpty())
            lu.dossier.clear();
        if (!(lu == avant))
            fuzz::echec("the file reader reads another graph than the one saved");
    }
    if (!ouvrir(*graphe, script, copie))
        fuzz::echec("the graph window refuses the graph it saved");
    Etat relu = etat(*graphe);
    if (avant.dossier.isEmpty())
        relu.dossier.clear();
    if (!(relu == avant))
        fuzz::echec("the graph read back differs from the graph saved");
    ouvrir(*schema, script, copie);
    return 0;
}
