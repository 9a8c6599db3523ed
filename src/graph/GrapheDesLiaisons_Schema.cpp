// The hand-over of the graph to the kinematic-diagram window, through a graph
// file written in the exercise folder and moved to the trash afterwards.

#include "graph/GrapheDesLiaisons.h"

#include "commun/FPfichier.h"
#include "diagram/SchemaCinematique.h"

#include <memory>

namespace {

// The hand-over file lives exactly as long as the diagram window it feeds:
// it goes to the trash when the window has closed, and also when an error of
// the platform (a picture that cannot be read) cuts the hand-over short.
class FichierTransfert
{
public:
    explicit FichierTransfert(QString chemin) : m_chemin(std::move(chemin)) {}
    ~FichierTransfert() { EffacerRepertoire(m_chemin); }
    FichierTransfert(const FichierTransfert &) = delete;
    FichierTransfert &operator=(const FichierTransfert &) = delete;

private:
    QString m_chemin;
};

} // namespace

void TFormGrapheDesLiaisons::MenuSchemaClick()
{
    const QString fichier = DossierExercice + QStringLiteral("sauvegarde automatique.gdl");
    Enregistrer(fichier);
    const FichierTransfert transfert(fichier);

    std::unique_ptr<TFormSchemaCinematique> schema(new TFormSchemaCinematique(this, m_dossierProgramme));
    FormSchemaCinematique = schema.get();
    schema->OuvrirGDL(fichier);
    schema->exec();
    schema.reset();
    FormSchemaCinematique = nullptr;
}
