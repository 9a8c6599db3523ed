#pragma once
// What the pupil reads when a clip cannot be played: a French sentence that
// names the clip, one for each kind of error of the media framework (whose own
// text, in English, goes to the log only).

#include <QMediaPlayer>
#include <QString>

QString TexteErreurClip(QMediaPlayer::Error erreur, const QString &fichier);
