#include "Ecriture.h"

#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray texteWindows1252(const QString &texte)
{
    // The platform writes "?" for a character the code page lacks: refuse it here,
    // so that no content file loses a letter.
    const QByteArray octets = versWindows1252(texte);
    if (depuisWindows1252(octets) != texte)
        throw ErreurGeneration(QStringLiteral("Caractère sans équivalent Windows-1252 dans « %1 »").arg(texte));
    return octets;
}

QString valeurIni(const QString &cle, const QString &valeur)
{
    if (valeur.contains(QLatin1Char('\n')) || valeur.contains(QLatin1Char('\r')))
        throw ErreurGeneration(QStringLiteral("Valeur INI sur plusieurs lignes : %1").arg(cle));
    texteWindows1252(valeur);
    return valeur;
}

void FichierIni::ecrire(const QString &section, const QString &cle, const QString &valeur)
{
    valeurIni(cle, valeur);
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
