#pragma once
// Writing the installation's files: INI text in Windows-1252 with CRLF line ends
// (the encoding of every content file the programs read), 24-bit BMP pictures,
// and the colour text form used in those INI files.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>

// Any failure of the generator: the build stops with this message.
class ErreurGeneration : public std::runtime_error
{
public:
    explicit ErreurGeneration(const QString &message) : std::runtime_error(message.toStdString()) {}
};

QByteArray texteWindows1252(const QString &texte);

// The value as an INI file of the programs holds it: on one line, every character
// in Windows-1252; any other value stops the generation, naming the key. For the
// files written through the programs' own writer too, which would silently break
// the line or write "?".
QString valeurIni(const QString &cle, const QString &valeur);

// An INI file built in memory, sections and keys kept in the order written.
class FichierIni
{
public:
    void ecrire(const QString &section, const QString &cle, const QString &valeur);
    void ecrire(const QString &section, const QString &cle, int valeur);
    void enregistrer(const QString &chemin) const;
    QByteArray contenu() const;

private:
    struct Section
    {
        QString nom;
        QList<QPair<QString, QString>> cles;
    };
    QList<Section> sections;
};

// "$" and the eight upper-case hexadecimal digits of 00BBGGRR.
QString texteCouleur(const QColor &couleur);

void creerDossier(const QString &chemin);
void enregistrerBmp(const QImage &image, const QString &chemin);
void enregistrerTexte(const QString &chemin, const QByteArray &octets);
