#pragma once

#include <QString>
#include <exception>

// The one exception of the program: only the platform layer throws it (a picture
// that cannot be read, a colour text that is no colour, a file that cannot be
// written, a clip that cannot be opened). The application object catches it in
// notify() and shows its message; the windows' own code neither throws nor catches.
class ErreurPlateforme : public std::exception
{
public:
    explicit ErreurPlateforme(QString message);
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The error of a file that cannot be written, naming it.
ErreurPlateforme ErreurEcriture(const QString &chemin);
