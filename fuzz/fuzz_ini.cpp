// The INI reader on any bytes: every typed read of every section and key, then a
// write, then a re-read. Nothing may crash; the write changes only what it writes.

#include "FuzzCommun.h"

#include "platform/ErreurPlateforme.h"
#include "platform/IniFile.h"

namespace {

struct Lecture
{
    QString texte;
    int entier;
    bool booleen;
    bool couleurLue;
    TColor couleur;
    bool operator==(const Lecture &) const = default;
};

Lecture lire(const IniFile &ini, const QString &section, const QString &cle)
{
    Lecture l{ini.ReadString(section, cle, QStringLiteral("?")), ini.ReadInteger(section, cle, -7),
              ini.ReadBool(section, cle, true), false, 0};
    try {
        l.couleur = ini.ReadColor(section, cle, QStringLiteral("ClWhite"));
        l.couleurLue = true;
    } catch (const ErreurPlateforme &) {
        // A value that is no colour: the platform's error, as the windows get it.
    }
    return l;
}

QList<QByteArray> lignes(const QByteArray &octets)
{
    QList<QByteArray> resultat = octets.split('\n');
    if (!resultat.isEmpty() && resultat.last().isEmpty())
        resultat.removeLast();
    for (QByteArray &ligne : resultat)
        if (ligne.endsWith('\r'))
            ligne.chop(1);
    return resultat;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QString chemin = fuzz::ecrireFichier(QStringLiteral("fichier.ini"), donnees, taille);
    const QByteArray avant = fuzz::lireFichier(chemin);

    QList<QPair<QString, QString>> cles;
    QList<Lecture> lectures;
    {
        const IniFile ini(chemin);
        for (const QString &section : ini.ReadSections()) {
            ini.SectionExists(section);
            for (const QString &cle : ini.ReadSection(section)) {
                ini.ValueExists(section, cle);
                cles.append({section, cle});
                lectures.append(lire(ini, section, cle));
            }
        }
    }

    // A key of a section of its own, new to the file: every key read before
    // reads the same afterwards, and the old bytes stand at the file's start.
    const QString section = QStringLiteral("ZZ FUZZ NOUVELLE SECTION");
    IniFile ini(chemin);
    if (ini.SectionExists(section))
        return 0;
    ini.WriteString(section, QStringLiteral("Cle"), QStringLiteral("valeur écrite"));
    if (ini.ReadString(section, QStringLiteral("Cle"), QString()) != QStringLiteral("valeur écrite"))
        fuzz::echec("the written value does not read back");
    const IniFile relu(chemin);
    if (relu.ReadString(section, QStringLiteral("Cle"), QString()) != QStringLiteral("valeur écrite"))
        fuzz::echec("the written value does not read back from a new reader");
    for (qsizetype i = 0; i < cles.size(); ++i)
        if (lire(relu, cles[i].first, cles[i].second) != lectures[i])
            fuzz::echec("a key that was not written reads differently after the write");
    // Lines are compared without their ends: the writer ends every line it
    // writes back with CR LF, as the content files do.
    const QList<QByteArray> anciennes = lignes(avant);
    const QList<QByteArray> nouvelles = lignes(fuzz::lireFichier(chemin));
    if (nouvelles.size() < anciennes.size() || nouvelles.mid(0, anciennes.size()) != anciennes)
        fuzz::echec("the old lines did not stay byte for byte");

    // The same writes gathered in one batch leave the file byte for byte as
    // the writes one by one do, and read the same meanwhile: an existing key, a
    // new key of an existing section, a new section.
    QList<QStringList> ecritures;
    if (!cles.isEmpty()) {
        ecritures.append({cles.first().first, cles.first().second, QStringLiteral("remplacée")});
        ecritures.append({cles.last().first, QStringLiteral("ZZ nouvelle clé"), QStringLiteral("7")});
    }
    ecritures.append({QStringLiteral("ZZ AUTRE SECTION"), QStringLiteral("K"), QStringLiteral("x\ny=1")});
    const QString unAUn = fuzz::ecrireFichier(QStringLiteral("un_a_un.ini"), donnees, taille);
    const QString groupe = fuzz::ecrireFichier(QStringLiteral("lot.ini"), donnees, taille);
    IniFile iniUnAUn(unAUn);
    IniFile lot(groupe);
    lot.DebuterLot();
    for (const QStringList &e : std::as_const(ecritures)) {
        iniUnAUn.WriteString(e[0], e[1], e[2]);
        lot.WriteString(e[0], e[1], e[2]);
        if (lot.ReadString(e[0], e[1], QStringLiteral("?")) != iniUnAUn.ReadString(e[0], e[1], QStringLiteral("?")) ||
            lot.ReadSections() != iniUnAUn.ReadSections())
            fuzz::echec("a batch reads differently from the writes one by one");
    }
    if (fuzz::lireFichier(groupe) != avant)
        fuzz::echec("a batch reached the disk before it was validated");
    lot.ValiderLot();
    if (lignes(fuzz::lireFichier(groupe)) != lignes(fuzz::lireFichier(unAUn)))
        fuzz::echec("a batch leaves other lines than the writes one by one");
    return 0;
}
