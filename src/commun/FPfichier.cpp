#include "commun/FPfichier.h"

#include "platform/Corbeille.h"
#include "platform/Shell.h"

#include <QDir>

bool EffacerRepertoire(const QString &chemin)
{
    return EnvoyerALaCorbeille(chemin);
}

void RepertoireSpecial(qint32 numero, QString &chemin)
{
    constexpr qint32 documentsPersonnels = 5;
    if (numero != documentsPersonnels) {
        chemin = QString();
        return;
    }
    // A fresh account may not have its documents folder yet: it is made, so
    // that the save dialogs start there and not in whatever folder is current.
    // Where it cannot be made, the home folder, which always exists.
    chemin = DossierDocuments();
    if (!QDir().mkpath(chemin))
        chemin = QDir::homePath();
}
