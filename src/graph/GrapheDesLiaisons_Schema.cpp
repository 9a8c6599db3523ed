// The hand-over of the graph to the kinematic-diagram window, through a graph
// file written in the exercise folder, or in a folder of this program alone,
// and moved to the trash afterwards.

#include "graph/GrapheDesLiaisons.h"

#include "commun/FPfichier.h"
#include "diagram/SchemaCinematique.h"
#include "platform/DossierDuProcessus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

const QString NomTransfert = QStringLiteral("sauvegarde automatique.gdl");

// Where the hand-over file is written: the exercise folder, as a pupil's
// installation of old had it. An installation below /usr is read-only for the
// pupils' accounts: there the file goes, under the same name, into a folder of
// this user and this program alone, made new for the hand-over and removed
// once the file is gone (only when empty: what it holds is never deleted
// blindly). The diagram window takes its exercise folder from the file's
// "Mecanisme", never from where the file lies, so both places read alike.
class LieuTransfert
{
public:
    explicit LieuTransfert(const QString &dossierExercice)
    {
        // A window where nothing was opened writes in the current folder.
        const QString dossier = dossierExercice.isEmpty() ? QDir::currentPath() : dossierExercice;
        if (QFileInfo(dossier).isWritable()) {
            m_fichier = dossierExercice + NomTransfert;
            return;
        }
        m_dossierPropre = CreerDossierDuProcessus();
        // No folder of this user alone (no home folder, or one that other
        // accounts can change): the write into the exercise folder fails with
        // the platform's message naming the file, and nothing is written.
        m_fichier = (m_dossierPropre.isEmpty() ? dossierExercice : m_dossierPropre) + NomTransfert;
    }
    ~LieuTransfert()
    {
        if (!m_dossierPropre.isEmpty())
            QDir().rmdir(m_dossierPropre);
    }
    LieuTransfert(const LieuTransfert &) = delete;
    LieuTransfert &operator=(const LieuTransfert &) = delete;

    const QString &Fichier() const { return m_fichier; }
    bool DansDossierPropre() const { return !m_dossierPropre.isEmpty(); }

private:
    QString m_fichier;
    QString m_dossierPropre; // the folder of this program, when the file lies there
};

// The hand-over file lives exactly as long as the diagram window it feeds:
// it goes to the trash when the window has closed, and also when an error of
// the platform (a picture that cannot be read) cuts the hand-over short. In
// this program's own folder a file that the trash refuses is removed, so that
// the folder can go.
class FichierTransfert
{
public:
    explicit FichierTransfert(const LieuTransfert &lieu) : m_chemin(lieu.Fichier()), m_propre(lieu.DansDossierPropre())
    {
    }
    ~FichierTransfert()
    {
        if (!EffacerRepertoire(m_chemin) && m_propre)
            QFile::remove(m_chemin);
    }
    FichierTransfert(const FichierTransfert &) = delete;
    FichierTransfert &operator=(const FichierTransfert &) = delete;

private:
    QString m_chemin;
    bool m_propre;
};

} // namespace

void TFormGrapheDesLiaisons::MenuSchemaClick()
{
    const LieuTransfert lieu(DossierExercice);
    const QString &fichier = lieu.Fichier();
    Enregistrer(fichier);
    const FichierTransfert transfert(lieu);

    std::unique_ptr<TFormSchemaCinematique> schema(new TFormSchemaCinematique(this, m_dossierProgramme));
    FormSchemaCinematique = schema.get();
    schema->OuvrirGDL(fichier);
    schema->exec();
    schema.reset();
    FormSchemaCinematique = nullptr;
}
