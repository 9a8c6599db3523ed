// Jointara's catalogue "liaisons.ini" on any bytes, read by the window as it
// reads it at its creation, then the pupil's table walked through all 64 states
// of the six motions, each showing the entry it matches (name, axis texts,
// pictures, frame overlays), with the frames shown and hidden.

#include "FuzzCommun.h"

#include "joints/Aide.h"
#include "platform/Dialogues.h"
#include "platform/ErreurPlateforme.h"
#include "platform/TBitBtn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::preparerApplication();
    static const QString programme = fuzz::programmeJointara();
    static DialoguesScript script;
    static TFormAide *fenetre = [] {
        // The window reads its catalogue when it is made: a whole one first.
        QByteArray catalogue;
        for (int i = 1; i <= NombreLiaisons; ++i)
            catalogue += "[Liaison" + QByteArray::number(i) +
                         "]\r\nDl=" + QByteArray::number(i % 64, 2).rightJustified(6, '0') +
                         "\r\nNbrDl=1\r\nNom=pivot\r\nAxe=x\r\nRepere=" + QByteArray::number(1 + i % 6) + "\r\n";
        fuzz::ecrireFichier(QStringLiteral("Jointara/ressource/liaisons.ini"), catalogue);
        return new TFormAide(programme);
    }();

    fuzz::ecrireFichier(QStringLiteral("Jointara/ressource/liaisons.ini"), donnees, taille);
    script.Vider();
    try {
        fenetre->ListeLiaisonCreation();
    } catch (const ErreurPlateforme &) {
        // A picture the catalogue names that cannot be read: shown by the
        // application; what was read so far stays.
    }
    const auto boutons = fenetre->Boutons();
    for (int etape = 1; etape <= 64; ++etape) {
        // A Gray code: one motion changes at each step.
        const int bit = __builtin_ctz(unsigned(etape)) % 6;
        fenetre->BoutonEdition(boutons[size_t(bit)]);
    }
    fenetre->MenuReperesClick(nullptr);
    fenetre->MenuReperesClick(nullptr);
    return 0;
}
