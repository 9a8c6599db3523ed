#include "Ecriture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray texteWindows1252(const QString &texte)
{
    // Code points 0x80..0x9F of Windows-1252 that differ from Latin-1.
    static const struct { char16_t unicode; unsigned char octet; } speciaux[] = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
        {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
        {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
        {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
        {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
        {0x017E, 0x9E}, {0x0178, 0x9F},
    };
    QByteArray octets;
    octets.reserve(texte.size());
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            octets.append(char(u));
            continue;
        }
        bool trouve = false;
        for (const auto &s : speciaux) {
            if (s.unicode == u) {
                octets.append(char(s.octet));
                trouve = true;
                break;
            }
        }
        if (!trouve)
            throw ErreurGeneration(QStringLiteral("Caractère sans équivalent Windows-1252 dans « %1 »").arg(texte));
    }
    return octets;
}

void FichierIni::ecrire(const QString &section, const QString &cle, const QString &valeur)
{
    if (valeur.contains(QLatin1Char('\n')) || valeur.contains(QLatin1Char('\r')))
        throw ErreurGeneration(QStringLiteral("Valeur INI sur plusieurs lignes : %1").arg(cle));
    for (Section &s : sections) {
        if (s.nom.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (auto &c : s.cles) {
            if (c.first.compare(cle, Qt::CaseInsensitive) == 0) {
                c.second = valeur;
                return;
            }
        }
        s.cles.append({cle, valeur});
        return;
    }
    sections.append(Section{section, {{cle, valeur}}});
}

void FichierIni::ecrire(const QString &section, const QString &cle, int valeur)
{
    ecrire(section, cle, QString::number(valeur));
}

QByteArray FichierIni::contenu() const
{
    QString texte;
    for (const Section &s : sections) {
        texte += QLatin1Char('[') + s.nom + QStringLiteral("]\r\n");
        for (const auto &c : s.cles)
            texte += c.first + QLatin1Char('=') + c.second + QStringLiteral("\r\n");
        texte += QStringLiteral("\r\n");
    }
    return texteWindows1252(texte);
}

void FichierIni::enregistrer(const QString &chemin) const
{
    enregistrerTexte(chemin, contenu());
}

QString texteCouleur(const QColor &couleur)
{
    return QStringLiteral("$00%1%2%3")
        .arg(couleur.blue(), 2, 16, QLatin1Char('0'))
        .arg(couleur.green(), 2, 16, QLatin1Char('0'))
        .arg(couleur.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void creerDossier(const QString &chemin)
{
    if (!QDir().mkpath(chemin))
        throw ErreurGeneration(QStringLiteral("Impossible de créer le dossier %1").arg(chemin));
}

void enregistrerBmp(const QImage &image, const QString &chemin)
{
    creerDossier(QFileInfo(chemin).absolutePath());
    const QImage image24 = image.convertToFormat(QImage::Format_RGB888);
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || !image24.save(&fichier, "BMP") || !fichier.commit())
        throw ErreurGeneration(QStringLiteral("Impossible d'écrire l'image %1").arg(chemin));
}

void enregistrerTexte(const QString &chemin, const QByteArray &octets)
{
    creerDossier(QFileInfo(chemin).absolutePath());
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit())
        throw ErreurGeneration(QStringLiteral("Impossible d'écrire le fichier %1").arg(chemin));
}
