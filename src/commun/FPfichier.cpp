#include "commun/FPfichier.h"

#include "platform/Shell.h"

bool EffacerRepertoire(const QString &chemin)
{
    return EnvoyerALaCorbeille(chemin);
}

void RepertoireSpecial(qint32 numero, QString &chemin)
{
    constexpr qint32 documentsPersonnels = 5;
    chemin = numero == documentsPersonnels ? DossierDocuments() : QString();
}
