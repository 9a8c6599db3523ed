#include "platform/ErreurPlateforme.h"

ErreurPlateforme::ErreurPlateforme(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

ErreurPlateforme ErreurEcriture(const QString &chemin)
{
    return ErreurPlateforme(QStringLiteral("Impossible d'écrire dans le fichier « %1 ».").arg(chemin));
}
