#include "platform/IniFile.h"

#include "platform/ErreurPlateforme.h"
#include "platform/Nombres.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

constexpr qsizetype longueurMax = 2047;

bool estBlanc(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView vueSansBlancs(QStringView texte)
{
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && estBlanc(texte[debut]))
        ++debut;
    while (fin > debut && estBlanc(texte[fin - 1]))
        --fin;
    return texte.mid(debut, fin - debut);
}

QString sansBlancs(QStringView texte)
{
    return vueSansBlancs(texte).toString();
}

bool memeNom(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file cut into lines, with what each line means.
struct Contenu
{
    enum Genre { Autre, Entete, Cle };
    struct Ligne
    {
        QString texte; // as in the file, without its line end
        Genre genre = Autre;
        QString nom; // section or key name, blanks dropped
    };
    struct Section
    {
        QString nom;
        qsizetype entete;      // index of its "[name]" line
        QList<qsizetype> cles; // indexes of its key lines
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

// What one line of a file means, read on its own: a section line, or (inside a
// section) a key line. A "key=value" line before the first section, or a line
// without "=" or without a key name, is kept but means nothing.
Contenu::Ligne classer(QString texte, bool dansUneSection)
{
    Contenu::Ligne ligne;
    ligne.texte = std::move(texte);
    const QStringView net = vueSansBlancs(ligne.texte); // no copy: most lines are looked at only
    if (net.startsWith(u'[')) {
        const qsizetype fin = net.indexOf(u']');
        if (fin > 0) {
            ligne.genre = Contenu::Entete;
            ligne.nom = sansBlancs(net.mid(1, fin - 1));
        }
    } else if (!net.startsWith(u';') && dansUneSection) {
        const qsizetype egal = ligne.texte.indexOf(u'=');
        if (egal >= 0) {
            const QString nom = sansBlancs(QStringView(ligne.texte).left(egal));
            if (!nom.isEmpty()) {
                ligne.genre = Contenu::Cle;
                ligne.nom = nom;
            }
        }
    }
    return ligne;
}

void ajouter(Contenu &contenu, QString texte)
{
    Contenu::Ligne ligne = classer(std::move(texte), !contenu.sections.isEmpty());
    const qsizetype i = contenu.lignes.size();
    if (ligne.genre == Contenu::Entete)
        contenu.sections.append({ligne.nom, i, {}});
    else if (ligne.genre == Contenu::Cle)
        contenu.sections.last().cles.append(i);
    contenu.lignes.append(std::move(ligne));
}

void analyser(const QByteArray &octets, Contenu &contenu)
{
    QStringList textes = depuisWindows1252(octets).split(u'\n');
    if (!textes.isEmpty() && textes.last().isEmpty())
        textes.removeLast(); // the line end of the last line
    contenu.lignes.reserve(textes.size());
    for (QString &t : textes) {
        if (t.endsWith(u'\r'))
            t.chop(1);
        ajouter(contenu, std::move(t));
    }
}

// What the system tells of a file: enough to see that it has changed since it
// was read (a write in place changes its size or its times, a file renamed
// over it is another file).
struct Etat
{
    bool existe = false;
    dev_t appareil = 0;
    ino_t noeud = 0;
    off_t taille = 0;
    timespec modification{};
    timespec changement{};

    static Etat de(const struct stat &s)
    {
        Etat e;
        e.existe = true;
        e.appareil = s.st_dev;
        e.noeud = s.st_ino;
        e.taille = s.st_size;
        e.modification = s.st_mtim;
        e.changement = s.st_ctim;
        return e;
    }

    bool operator==(const Etat &autre) const
    {
        const auto meme = [](const timespec &a, const timespec &b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return existe == autre.existe && appareil == autre.appareil && noeud == autre.noeud && taille == autre.taille &&
               meme(modification, autre.modification) && meme(changement, autre.changement);
    }
};

Etat etatSurDisque(const QString &chemin)
{
    struct stat s
    {};
    if (::stat(QFile::encodeName(chemin).constData(), &s) != 0)
        return Etat();
    return Etat::de(s);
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

QString valeurDe(const Contenu::Ligne &ligne)
{
    QString v = sansBlancs(QStringView(ligne.texte).mid(ligne.texte.indexOf(u'=') + 1));
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    v.truncate(longueurMax);
    return v;
}

// The file's bytes: every line in the code page, each ended with CR LF.
QByteArray enOctets(const Contenu &c)
{
    QByteArray octets;
    for (const Contenu::Ligne &l : c.lignes) {
        octets += versWindows1252(l.texte);
        octets += "\r\n";
    }
    return octets;
}

ErreurPlateforme erreurEcriture(const QString &chemin)
{
    return ErreurPlateforme(QStringLiteral("Impossible d'écrire dans le fichier « %1 ».").arg(chemin));
}

// Lines at and after index debut move one further down.
void decaler(Contenu &c, qsizetype debut)
{
    for (Contenu::Section &s : c.sections) {
        if (s.entete >= debut)
            ++s.entete;
        for (qsizetype &i : s.cles)
            if (i >= debut)
                ++i;
    }
}

// Puts the line of a write into the file's lines, where a write puts it, as a
// reader will read it back (the code page applied); true when what each line
// means is kept up to date too, false when the file must be parsed again as
// written (a line that does not read as the key written: a line feed in the
// value, a key name that reads as a section…).
bool placer(Contenu &c, const QString &section, const QString &cle, const QString &valeur)
{
    const auto relue = [](const QString &t) { return depuisWindows1252(versWindows1252(t)); };
    const QString ligne = relue(cle + u'=' + valeur);
    const bool uneLigne = !ligne.contains(u'\n');
    if (const Contenu::Section *s = c.section(section)) {
        const qsizetype i = c.cle(*s, cle);
        Contenu::Ligne l = classer(ligne, true);
        const bool exacte = uneLigne && l.genre == Contenu::Cle;
        if (i >= 0) {
            if (exacte)
                c.lignes[i] = std::move(l);
            else
                c.lignes[i].texte = ligne;
            return exacte;
        }
        const qsizetype position = (s->cles.isEmpty() ? s->entete : s->cles.last()) + 1;
        const qsizetype rang = s - c.sections.constData();
        c.lignes.insert(position, exacte ? std::move(l) : Contenu::Ligne{ligne, Contenu::Autre, {}});
        decaler(c, position);
        if (exacte)
            c.sections[rang].cles.append(position);
        return exacte;
    }
    const QString entete = relue(u'[' + section + u']');
    const bool exacte = uneLigne && !entete.contains(u'\n') &&
                        classer(entete, !c.sections.isEmpty()).genre == Contenu::Entete &&
                        classer(ligne, true).genre == Contenu::Cle;
    if (!exacte) {
        c.lignes.append({entete, Contenu::Autre, {}});
        c.lignes.append({ligne, Contenu::Autre, {}});
        return false;
    }
    ajouter(c, entete);
    ajouter(c, ligne);
    return true;
}

} // namespace

struct IniFile::Lu
{
    Etat etat;
    bool lisible = true; // false: a file there that could not be read (it reads as empty)
    Contenu contenu;
    QByteArray octets; // of a text in memory: its bytes, as a file would hold them
};

IniFile::IniFile(const QString &chemin) : m_chemin(chemin) {}

IniFile IniFile::EnMemoire(const QByteArray &octets, const QString &chemin)
{
    IniFile ini(chemin);
    ini.m_enMemoire = true;
    ini.m_lu = std::make_shared<Lu>();
    ini.m_lu->octets = octets;
    analyser(octets, ini.m_lu->contenu);
    return ini;
}

QByteArray IniFile::Octets() const
{
    if (m_enMemoire && !m_lot)
        return m_lu->octets;
    return enOctets(lu().contenu);
}

const IniFile::Lu &IniFile::lu() const
{
    // Inside a batch the object reads what its writes will leave.
    if (m_lot) {
        if (!m_lotSuivi) {
            // A line that does not read as written: parsed again as the file
            // will hold it.
            const QByteArray octets = enOctets(m_lot->contenu);
            m_lot->contenu = Contenu();
            analyser(octets, m_lot->contenu);
            m_lotSuivi = true;
        }
        return *m_lot;
    }
    if (m_enMemoire)
        return *m_lu;
    // The state is taken before the reading: a change in between is seen at the
    // next call, as the state then differs.
    const Etat etat = etatSurDisque(m_chemin);
    if (!m_lu || !(m_lu->etat == etat)) {
        auto nouveau = std::make_shared<Lu>();
        nouveau->etat = etat;
        if (etat.existe && !lire(m_chemin, nouveau->contenu)) {
            nouveau->lisible = false;
            nouveau->contenu = Contenu();
        }
        m_lu = std::move(nouveau);
    }
    return *m_lu;
}

QString IniFile::ReadString(const QString &section, const QString &cle, const QString &def) const
{
    const Contenu &c = lu().contenu;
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
    return lu().contenu.section(section) != nullptr;
}

bool IniFile::ValueExists(const QString &section, const QString &cle) const
{
    const Contenu &c = lu().contenu;
    const Contenu::Section *s = c.section(section);
    return s && c.cle(*s, cle) >= 0;
}

QStringList IniFile::ReadSections() const
{
    const Contenu &c = lu().contenu;
    QStringList noms;
    for (const Contenu::Section &s : c.sections) {
        if (!noms.contains(s.nom, Qt::CaseInsensitive))
            noms.append(s.nom);
    }
    return noms;
}

QStringList IniFile::ReadSection(const QString &section) const
{
    const Contenu &c = lu().contenu;
    QStringList noms;
    if (const Contenu::Section *s = c.section(section)) {
        for (const qsizetype i : s->cles) {
            if (!noms.contains(c.lignes[i].nom, Qt::CaseInsensitive))
                noms.append(c.lignes[i].nom);
        }
    }
    return noms;
}

void IniFile::DebuterLot()
{
    if (m_lot)
        return;
    const Lu &avant = lu();
    if (!avant.lisible)
        throw erreurEcriture(m_chemin);
    m_lot = std::make_shared<Lu>(avant);
    m_lotSuivi = true;
}

void IniFile::ValiderLot()
{
    if (!m_lot)
        return;
    std::shared_ptr<Lu> apres = std::move(m_lot);
    m_lot.reset();
    enregistrer(std::move(apres), m_lotSuivi);
}

void IniFile::WriteString(const QString &section, const QString &cle, const QString &valeur)
{
    if (m_lot) {
        lu(); // the lines' meaning up to date before this write
        m_lotSuivi = placer(m_lot->contenu, section, cle, valeur);
        return;
    }
    const Lu &avant = lu();
    if (!avant.lisible)
        throw erreurEcriture(m_chemin);

    // The file as the write leaves it; the object keeps its reading until the
    // write has reached the disk.
    auto apres = std::make_shared<Lu>(avant);
    const bool suivi = placer(apres->contenu, section, cle, valeur);
    enregistrer(std::move(apres), suivi);
}

void IniFile::enregistrer(std::shared_ptr<Lu> apres, bool suivi)
{
    Contenu &c = apres->contenu;
    const QByteArray octets = enOctets(c);
    if (m_enMemoire) {
        // What a file would hold, and what its reading would find.
        if (!suivi) {
            c = Contenu();
            analyser(octets, c);
        }
        apres->octets = octets;
        m_lu = std::move(apres);
        return;
    }

    // Unbuffered, so that the write itself tells how much reached the file: a
    // buffered QSaveFile commits a file cut short by a full disk as a success.
    QSaveFile f(m_chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(octets) != octets.size())
        throw erreurEcriture(m_chemin);
    struct stat ecrit
    {};
    const bool connu = ::fstat(f.handle(), &ecrit) == 0;
    if (!f.commit())
        throw erreurEcriture(m_chemin);

    // What was written is what a reading would find, as long as the file there
    // is still the one written (another program may have replaced it since).
    const Etat etat = etatSurDisque(m_chemin);
    if (!connu || !etat.existe || etat.appareil != ecrit.st_dev || etat.noeud != ecrit.st_ino ||
        etat.taille != octets.size()) {
        m_lu.reset();
        return;
    }
    if (!suivi) {
        c = Contenu();
        analyser(octets, c);
    }
    apres->etat = etat;
    m_lu = std::move(apres);
}

void IniFile::WriteInteger(const QString &section, const QString &cle, int valeur)
{
    WriteString(section, cle, QString::number(valeur));
}

void IniFile::WriteBool(const QString &section, const QString &cle, bool valeur)
{
    WriteString(section, cle, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}
