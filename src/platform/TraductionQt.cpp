#include "platform/TraductionQt.h"

#include <cstring>

namespace {

struct Traduction
{
    const char *contexte;
    const char *source;
    const char *francais;
};

const Traduction table[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Cancel", "Annuler"},
    {"QPlatformTheme", "&Yes", "&Oui"},
    {"QPlatformTheme", "&No", "&Non"},
    {"QPlatformTheme", "Open", "Ouvrir"},
    {"QPlatformTheme", "Save", "Enregistrer"},
    {"QPlatformTheme", "Close", "Fermer"},
    {"QFileDialog", "Look in:", "Regarder dans :"},
    {"QFileDialog", "File &name:", "&Nom du fichier :"},
    {"QFileDialog", "Files of type:", "Type de fichier :"},
    {"QFileDialog", "&Open", "&Ouvrir"},
    {"QFileDialog", "&Save", "&Enregistrer"},
    {"QFileDialog", "&Choose", "&Choisir"},
    {"QFileDialog", "Open", "Ouvrir"},
    {"QFileDialog", "Save As", "Enregistrer sous"},
    {"QFileDialog", "Back", "Précédent"},
    {"QFileDialog", "Forward", "Suivant"},
    {"QFileDialog", "Parent Directory", "Dossier parent"},
    {"QFileDialog", "Create New Folder", "Créer un nouveau dossier"},
    {"QFileDialog", "New Folder", "Nouveau dossier"},
    {"QFileDialog", "&New Folder", "&Nouveau dossier"},
    {"QFileDialog", "&Rename", "&Renommer"},
    {"QFileDialog", "&Delete", "&Supprimer"},
    {"QFileDialog", "Show &hidden files", "Afficher les fichiers &cachés"},
    {"QFileDialog", "List View", "Liste"},
    {"QFileDialog", "Detail View", "Détails"},
    {"QFileDialog", "Directory:", "Dossier :"},
    {"QFileDialog", "Recent Places", "Emplacements récents"},
    {"QFileDialog", "My Computer", "Poste de travail"},
    {"QFileDialog", "Computer", "Ordinateur"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 existe déjà.\nVoulez-vous le remplacer ?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFichier introuvable.\nVérifiez que le nom du fichier est correct."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nDossier introuvable.\nVérifiez que le nom du dossier est correct."},
    {"QFileSystemModel", "Name", "Nom"},
    {"QFileSystemModel", "Size", "Taille"},
    {"QFileSystemModel", "Type", "Type"},
    {"QFileSystemModel", "Date Modified", "Modifié le"},
    {"QFileSystemModel", "Computer", "Ordinateur"},
    {"QFileSystemModel", "My Computer", "Poste de travail"},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
    {"QAbstractFileIconProvider", "%1 File", "Fichier %1"},
    {"QColorDialog", "Select Color", "Couleurs"},
    {"QColorDialog", "Hu&e:", "&Teinte :"},
    {"QColorDialog", "&Sat:", "&Saturation :"},
    {"QColorDialog", "&Val:", "&Valeur :"},
    {"QColorDialog", "&Red:", "&Rouge :"},
    {"QColorDialog", "&Green:", "V&ert :"},
    {"QColorDialog", "Bl&ue:", "Ble&u :"},
    {"QColorDialog", "A&lpha channel:", "Canal a&lpha :"},
    {"QColorDialog", "&HTML:", "&HTML :"},
    {"QColorDialog", "&Basic colors", "Couleurs de &base"},
    {"QColorDialog", "&Custom colors", "Couleurs &personnalisées"},
    {"QColorDialog", "&Add to Custom Colors", "&Ajouter aux couleurs personnalisées"},
    {"QColorDialog", "&Pick Screen Color", "&Prendre une couleur à l'écran"},
};

} // namespace

QString TraductionQt::translate(const char *contexte, const char *source, const char *, int) const
{
    if (!contexte || !source)
        return QString();
    for (const Traduction &t : table)
        if (std::strcmp(t.contexte, contexte) == 0 && std::strcmp(t.source, source) == 0)
            return QString::fromUtf8(t.francais);
    return QString();
}
