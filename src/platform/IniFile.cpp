#include "platform/IniFile.h"

#include "platform/ErreurPlateforme.h"
#include "platform/Nombres.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace {

constexpr qsizetype longueurMax = 2047;

bool estBlanc(QChar c) { return c == u' ' || c == u'\t'; }

QString sansBlancs(QStringView texte)
{
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && estBlanc(texte[debut]))
        ++debut;
    while (fin > debut && estBlanc(texte[fin - 1]))
        --fin;
    return texte.mid(debut, fin - debut).toString();
}

bool memeNom(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The file cut into lines, with what each line means.
struct Contenu
{
    enum Genre { Autre, Entete, Cle };
    struct Ligne
    {
        QString texte; // as in the file, without its line end
        Genre genre = Autre;
        QString nom;   // section or key name, blanks dropped
    };
    struct Section
    {
        QString nom;
        qsizetype entete;           // index of its "[name]" line
        QList<qsizetype> cles;      // indexes of its key lines
    };
    QList<Ligne> lignes;
    QList<Section> sections;

    const Section *section(const QString &nom) const
    {
        for (const Section &s : sections) {
            if (memeNom(s.nom, nom))
                return &s;
        }
        return nullptr;
    }

    qsizetype cle(const Section &s, const QString &nom) const
    {
        for (const qsizetype i : s.cles) {
            if (memeNom(lignes[i].nom, nom))
                return i;
        }
        return -1;
    }
};

void analyser(const QByteArray &octets, Contenu &contenu)
{
    QStringList textes = depuisWindows1252(octets).split(u'\n');
    if (!textes.isEmpty() && textes.last().isEmpty())
        textes.removeLast(); // the line end of the last line
    contenu.lignes.reserve(textes.size());
    for (QString &t : textes) {
        if (t.endsWith(u'\r'))
            t.chop(1);
        Contenu::Ligne ligne;
        ligne.texte = t;
        const QString net = sansBlancs(t);
        const qsizetype i = contenu.lignes.size();
        if (net.startsWith(u'[')) {
            const qsizetype fin = net.indexOf(u']');
            if (fin > 0) {
                ligne.genre = Contenu::Entete;
                ligne.nom = sansBlancs(QStringView(net).mid(1, fin - 1));
                contenu.sections.append({ligne.nom, i, {}});
            }
        } else if (!net.startsWith(u';') && !contenu.sections.isEmpty()) {
            // A key line; "key=value" before the first section, or a line
            // without "=" or without a key name, is kept but means nothing.
            const qsizetype egal = t.indexOf(u'=');
            if (egal >= 0) {
                const QString nom = sansBlancs(QStringView(t).left(egal));
                if (!nom.isEmpty()) {
                    ligne.genre = Contenu::Cle;
                    ligne.nom = nom;
                    contenu.sections.last().cles.append(i);
                }
            }
        }
        contenu.lignes.append(std::move(ligne));
    }
}

// A file that does not exist reads as empty; so does one that cannot be read,
// except for a writer (lire returns false), which must not overwrite what it
// could not read.
bool lire(const QString &chemin, Contenu &contenu)
{
    QFile f(chemin);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    analyser(octets, contenu);
    return true;
}

Contenu lirePourLecture(const QString &chemin)
{
    Contenu c;
    if (!lire(chemin, c))
        c = Contenu();
    return c;
}

QString valeurDe(const Contenu::Ligne &ligne)
{
    QString v = sansBlancs(QStringView(ligne.texte).mid(ligne.texte.indexOf(u'=') + 1));
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    v.truncate(longueurMax);
    return v;
}

ErreurPlateforme erreurEcriture(const QString &chemin)
{
    return ErreurPlateforme(QStringLiteral("Impossible d'écrire dans le fichier « %1 ».").arg(chemin));
}

} // namespace

IniFile::IniFile(const QString &chemin)
    : m_chemin(chemin)
{
}

QString IniFile::ReadString(const QString &section, const QString &cle, const QString &def) const
{
    const Contenu c = lirePourLecture(m_chemin);
    const Contenu::Section *s = c.section(section);
    if (!s)
        return def;
    const qsizetype i = c.cle(*s, cle);
    return i < 0 ? def : valeurDe(c.lignes[i]);
}

int IniFile::ReadInteger(const QString &section, const QString &cle, int def) const
{
    return StrToIntDef(ReadString(section, cle, QString()), def);
}

bool IniFile::ReadBool(const QString &section, const QString &cle, bool def) const
{
    return ReadInteger(section, cle, def ? 1 : 0) != 0;
}

TColor IniFile::ReadColor(const QString &section, const QString &cle, const QString &defTexte) const
{
    const QString texte = ReadString(section, cle, defTexte);
    TColor couleur;
    if (!EssayerStringToColor(texte, couleur)) {
        throw ErreurPlateforme(QStringLiteral("'%1' n'est pas une valeur de couleur correcte.\r"
                                              "Fichier « %2 », section [%3], clé « %4 ».")
                                   .arg(texte, m_chemin, section, cle));
    }
    return couleur;
}

bool IniFile::SectionExists(const QString &section) const
{
    return lirePourLecture(m_chemin).section(section) != nullptr;
}

bool IniFile::ValueExists(const QString &section, const QString &cle) const
{
    const Contenu c = lirePourLecture(m_chemin);
    const Contenu::Section *s = c.section(section);
    return s && c.cle(*s, cle) >= 0;
}

QStringList IniFile::ReadSections() const
{
    const Contenu c = lirePourLecture(m_chemin);
    QStringList noms;
    for (const Contenu::Section &s : c.sections) {
        if (!noms.contains(s.nom, Qt::CaseInsensitive))
            noms.append(s.nom);
    }
    return noms;
}

QStringList IniFile::ReadSection(const QString &section) const
{
    const Contenu c = lirePourLecture(m_chemin);
    QStringList noms;
    if (const Contenu::Section *s = c.section(section)) {
        for (const qsizetype i : s->cles) {
            if (!noms.contains(c.lignes[i].nom, Qt::CaseInsensitive))
                noms.append(c.lignes[i].nom);
        }
    }
    return noms;
}

void IniFile::WriteString(const QString &section, const QString &cle, const QString &valeur)
{
    Contenu c;
    if (!lire(m_chemin, c))
        throw erreurEcriture(m_chemin);

    QStringList textes;
    textes.reserve(c.lignes.size() + 2);
    for (const Contenu::Ligne &l : c.lignes)
        textes.append(l.texte);

    const QString ligne = cle + u'=' + valeur;
    if (const Contenu::Section *s = c.section(section)) {
        const qsizetype i = c.cle(*s, cle);
        if (i >= 0)
            textes[i] = ligne;
        else
            textes.insert((s->cles.isEmpty() ? s->entete : s->cles.last()) + 1, ligne);
    } else {
        textes.append(u'[' + section + u']');
        textes.append(ligne);
    }

    QByteArray octets;
    for (const QString &t : std::as_const(textes)) {
        octets += versWindows1252(t);
        octets += "\r\n";
    }

    // Unbuffered, so that the write itself tells how much reached the file: a
    // buffered QSaveFile commits a file cut short by a full disk as a success.
    QSaveFile f(m_chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(octets) != octets.size() || !f.commit())
        throw erreurEcriture(m_chemin);
}

void IniFile::WriteInteger(const QString &section, const QString &cle, int valeur)
{
    WriteString(section, cle, QString::number(valeur));
}

void IniFile::WriteBool(const QString &section, const QString &cle, bool valeur)
{
    WriteString(section, cle, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}
