#pragma once
// A damaged or hostile content file as the INI benchmarks make it: millions of
// empty sections before the real ones, 3.4 million giving some 50 MB.

#include <QByteArray>
#include <QFile>
#include <QString>

constexpr int SectionsVidesEnorme = 3'400'000;

// `nombre` empty sections "[Zone0]" … , one per line.
inline QByteArray SectionsVides(int nombre)
{
    QByteArray texte;
    texte.reserve(qsizetype(nombre) * 16 + 16 * 1024);
    for (int i = 0; i < nombre; ++i) {
        texte += "[Zone";
        texte += QByteArray::number(i);
        texte += "]\r\n";
    }
    return texte;
}

// Puts `nombre` empty sections before the content of the file at `chemin`.
inline bool PrefixerSectionsVides(const QString &chemin, int nombre)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadWrite))
        return false;
    const QByteArray texte = SectionsVides(nombre) + fichier.readAll();
    return fichier.seek(0) && fichier.write(texte) == texte.size();
}
