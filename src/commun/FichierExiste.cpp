#include "commun/FichierExiste.h"

#include <QFileInfo>

bool FichierExiste(const QString &chemin)
{
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}
