#include "platform/TraductionQt.h"

#include <cstring>

namespace {

struct Traduction
{
    const char *contexte;
    const char *source;
    const char *francais;
};

// Qt's own French translation (qtbase_fr) gives the rest; these are the texts
// it lacks, and those it words otherwise than the windows show them.
const Traduction table[] = {
    // Missing from Qt's translation.
    {"QFileDialog", "Computer", "Ordinateur"},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
    {"QAbstractFileIconProvider", "%1 File", "Fichier %1"},
    // Worded otherwise: the question before a file is replaced, and the names
    // the pupils are told to look for.
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 existe déjà.\nVoulez-vous le remplacer ?"},
    {"QFileDialog", "File &name:", "&Nom du fichier :"},
    {"QColorDialog", "&Custom colors", "Couleurs &personnalisées"},
    // Qt's translation gives "&Vert" the letter of "&Val".
    {"QColorDialog", "&Green:", "V&ert :"},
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
