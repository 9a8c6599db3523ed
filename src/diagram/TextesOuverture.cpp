#include "diagram/TextesOuverture.h"

QString MessageCorrectionManquante()
{
    return MessageFichierManquant(QStringLiteral("correction.gdl"),
                                  QStringLiteral("Impossible d'ouvrir le schéma cinématique de ce mécanisme."));
}

QString MessageLiaisonNonProjetee()
{
    return QStringLiteral("Vous avez au moins une de vos liaisons non projectée dans le plan.");
}

QString MessageMecanismeNonInstalle()
{
    return QStringLiteral("Le mécanisme de l'exercice n'est pas installé.");
}
