#include "commun/MessagesOuverture.h"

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

QString MessageFichierManquant(const QString &nom, const QString &phrase)
{
    return QStringLiteral("Le fichier \"") + nom + QStringLiteral("\" est manquant.\r\r") + phrase;
}
