// Times the reading of a 50 MB INI file, as a damaged or hostile content file
// may be: 3.4 million empty sections before the real ones, then the keys that
// a colouring window reads from its "condition.inf" (two counts, 200 zone
// colours, the print and help keys). Prints "IniHuge ms T": the opening and
// every key read, the file's own reading from disk included.
#include "Chronometre.h"
#include "SectionsVides.h"
#include "platform/IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {

constexpr int Zones = 200;

QByteArray fichierEnorme(int sectionsVides)
{
    QByteArray texte = SectionsVides(sectionsVides);
    texte += "[NOMBRE DE ZONES]\r\nCombien=200\r\n[NOMBRE DE COULEURS]\r\nCombien=9\r\n[COULEUR]\r\n";
    for (int z = 1; z <= Zones; ++z)
        texte += "Zone" + QByteArray::number(z) + "=$00" + QByteArray::number(0x100000 + z, 16).toUpper() + "\r\n";
    texte += "[IMPRIMER]\r\nVisible=1\r\n[MENU AIDE]\r\nAdresse=aide.htm\r\nErreur=0\r\n";
    return texte;
}

// The keys of the colouring window's opening; gives their sum so that the
// reads cannot be left out.
qint64 lireCommeLaFenetre(const QString &chemin)
{
    const IniFile ini(chemin);
    qint64 somme = ini.ReadInteger(QStringLiteral("NOMBRE DE ZONES"), QStringLiteral("Combien"), 0);
    somme += ini.ReadInteger(QStringLiteral("NOMBRE DE COULEURS"), QStringLiteral("Combien"), 0);
    for (int z = 1; z <= Zones; ++z)
        somme += ini.ReadColor(QStringLiteral("COULEUR"), QStringLiteral("Zone%1").arg(z), QStringLiteral("ClBlack"));
    somme += ini.ReadBool(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), false);
    somme += ini.ReadString(QStringLiteral("MENU AIDE"), QStringLiteral("Adresse"), QString()).size();
    somme += ini.ReadInteger(QStringLiteral("MENU AIDE"), QStringLiteral("Erreur"), -1);
    return somme;
}

} // namespace

int main(int argc, char **argv)
{
    const bool rapide = argc > 1 && std::strcmp(argv[1], "--rapide") == 0;
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 1;
    const QString chemin = dossier.filePath(QStringLiteral("condition.inf"));
    const QByteArray texte = fichierEnorme(rapide ? 50'000 : SectionsVidesEnorme);
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(texte) != texte.size())
            return 1;
    }
    qint64 somme = 0;
    std::vector<double> durees;
    for (int tour = 0; tour < (rapide ? 1 : 3); ++tour)
        durees.push_back(chronometrer([&] { somme = lireCommeLaFenetre(chemin); }));
    // 200 zone colours from 0x100001 up, the two counts, the print and help keys.
    const qint64 attendue = 200 + 9 + qint64(Zones) * 0x100000 + Zones * (Zones + 1) / 2 + 1 + 8 + 0;
    if (somme != attendue) {
        std::fprintf(stderr, "wrong values read: %lld, expected %lld\n", static_cast<long long>(somme),
                     static_cast<long long>(attendue));
        return 1;
    }
    std::printf("IniHuge ms %.0f (%.1f MB, %d sections)\n", mediane(durees), texte.size() / 1e6,
                (rapide ? 50'000 : SectionsVidesEnorme) + 5);
    return 0;
}
