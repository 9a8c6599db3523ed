#include "joints/ErreurClip.h"

#include <QFileInfo>

QString TexteErreurClip(QMediaPlayer::Error erreur, const QString &fichier)
{
    const QString nom = QFileInfo(fichier).fileName();
    switch (erreur) {
    case QMediaPlayer::ResourceError:
        return QStringLiteral("L'animation \"%1\" ne peut pas être lue : le fichier est endommagé ou illisible.")
            .arg(nom);
    case QMediaPlayer::FormatError:
        return QStringLiteral("L'animation \"%1\" ne peut pas être lue : son format n'est pas pris en charge.")
            .arg(nom);
    case QMediaPlayer::NetworkError:
        return QStringLiteral("L'animation \"%1\" ne peut pas être lue : son fichier n'a pas pu être atteint.")
            .arg(nom);
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("L'animation \"%1\" ne peut pas être lue : l'accès à son fichier est refusé.").arg(nom);
    case QMediaPlayer::NoError: break;
    }
    return QStringLiteral("L'animation \"%1\" ne peut pas être lue.").arg(nom);
}
