#include "joints/LiaisonsAide.h"

namespace {

// Row r: the letters given for the table's x, y and z; the six orders of the axes.
const char *const tableAxes[NombreReperes][3] = {
    {"x", "y", "z"}, {"z", "x", "y"}, {"y", "z", "x"}, {"x", "z", "y"}, {"y", "x", "z"}, {"z", "y", "x"},
};

} // namespace

QString AxeDansRepere(const QString &lettre, int repere)
{
    int colonne = -1;
    if (lettre == QLatin1String("x"))
        colonne = 0;
    else if (lettre == QLatin1String("y"))
        colonne = 1;
    else if (lettre == QLatin1String("z"))
        colonne = 2;
    if (colonne < 0 || repere < 1 || repere > NombreReperes)
        return QString();
    return QLatin1String(tableAxes[repere - 1][colonne]);
}

QString CheminVideo(const QString &R, const QString &nom, int repere, int k)
{
    static const char *const lettres[3] = {"x", "y", "z"};
    if (k < 1 || k > 6)
        return QString();
    const QString genre = k <= 3 ? QStringLiteral("-T") : QStringLiteral("-R");
    return R + nom + genre + AxeDansRepere(QLatin1String(lettres[(k - 1) % 3]), repere) + QStringLiteral(".avi");
}

bool CodeSpecial(const QString &code)
{
    return code == QLatin1String("100100") || code == QLatin1String("010010") || code == QLatin1String("001001");
}

int CompterDl(const QString &code)
{
    return int(code.count(QLatin1Char('1')));
}

int TrouverEntree(const std::array<TLiaison, NombreLiaisons> &liaisons, const QString &code, int nbrDl)
{
    int resultat = 0;
    for (int i = 1; i <= NombreLiaisons; ++i) {
        const TLiaison &l = liaisons[size_t(i - 1)];
        if (l.Dl == code && l.NbrDl == nbrDl)
            resultat = i;
    }
    return resultat;
}

QString PremierClip(const std::array<TLiaison, NombreLiaisons> &liaisons)
{
    for (const TLiaison &l : liaisons)
        for (const QString &v : l.Videos)
            if (!v.isEmpty())
                return v;
    return QString();
}
