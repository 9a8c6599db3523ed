#include "platform/Nombres.h"

#include "platform/ErreurPlateforme.h"

#include <cmath>
#include <limits>

int Arrondi(double x)
{
    if (std::isnan(x))
        return 0;
    // nearbyint rounds in the current mode, which the programs never change
    // from its default: to nearest, halves to even.
    const double r = std::nearbyint(x);
    if (r >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (r <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

namespace {

int chiffre(QChar c, int base)
{
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (base == 16 && u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (base == 16 && u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v;
}

} // namespace

bool EssayerStrToInt(const QString &texte, int &resultat)
{
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && (texte[i] == u' ' || texte[i] == u'\t'))
        ++i;
    bool negatif = false;
    if (i < n && (texte[i] == u'+' || texte[i] == u'-')) {
        negatif = texte[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && (texte[i] == u'$' || texte[i] == u'x' || texte[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && texte[i] == u'0' && (texte[i + 1] == u'x' || texte[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return false;

    // Decimal: at most 2^31 (the magnitude of the lowest value); hexadecimal:
    // at most 32 bits.
    const quint64 limite = base == 10 ? (negatif ? 2147483648ull : 2147483647ull) : 0xFFFFFFFFull;
    quint64 valeur = 0;
    for (; i < n; ++i) {
        const int v = chiffre(texte[i], base);
        if (v < 0)
            return false;
        valeur = valeur * base + v;
        if (valeur > limite)
            return false;
    }
    const quint32 bits = negatif ? quint32(0) - quint32(valeur) : quint32(valeur);
    resultat = static_cast<int>(bits);
    return true;
}

int StrToIntDef(const QString &texte, int def)
{
    int v;
    return EssayerStrToInt(texte, v) ? v : def;
}

int StrToInt(const QString &texte)
{
    int v;
    if (!EssayerStrToInt(texte, v))
        throw ErreurPlateforme(QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(texte));
    return v;
}
