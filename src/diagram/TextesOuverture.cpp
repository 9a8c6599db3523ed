#include "TextesOuverture.h"

#include <QFileInfo>

QString ExtensionMinuscule(const QString &chemin)
{
    const QString nom = QFileInfo(chemin).fileName();
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : nom.mid(point).toLower();
}

QString MessageFichierIntrouvable(const QString &chemin)
{
    return QStringLiteral("Impossible d'ouvrir le fichier \"") + QFileInfo(chemin).fileName()
        + QStringLiteral("\".");
}

QString MessageMauvaiseExtension()
{
    return QStringLiteral("Vous avez ouvert un fichier qui n'a pas l'extension attendue.");
}

QString MessageExerciceInterdit()
{
    return QStringLiteral("Vous n'avez pas accès à cet exercice de ce mécanisme.");
}

QString MessageCorrectionManquante()
{
    return QStringLiteral("Le fichier \"correction.gdl\" est manquant.\r\r"
                          "Impossible d'ouvrir le schéma cinématique de ce mécanisme.");
}

QString MessageLiaisonNonProjetee()
{
    return QStringLiteral("Vous avez au moins une de vos liaisons non projectée dans le plan.");
}

QString MessageMecanismeNonInstalle()
{
    return QStringLiteral("Le mécanisme de l'exercice n'est pas installé.");
}
