// A colouring exercise's condition and solution files on any bytes (the input
// is the condition, a zero byte, then the solution), opened by the colouring
// window in both modes as the main window opens it, with the dialog service
// scripted; an accepted exercise is then painted, checked and its coloured
// drawing made, as the pupil does.

#include "FuzzCommun.h"

#include "colouring/Coloriage.h"
#include "colouring/CouleurListBox.h"
#include "platform/Dialogues.h"
#include "platform/ErreurPlateforme.h"
#include "platform/TImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::preparerApplication();
    static const QString programme = fuzz::programme();
    static DialoguesScript script;
    static auto *fenetre = new TFormColoriage(nullptr, programme);

    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const qsizetype zero = octets.indexOf('\0');
    const QByteArray condition = zero < 0 ? octets : octets.left(zero);
    const QByteArray solution = zero < 0 ? QByteArray() : octets.mid(zero + 1);

    for (const char *mode : {"p", "ce"}) {
        fuzz::ecrireFichier(QStringLiteral("programme/Etau/coloriage_%1/condition.inf").arg(QLatin1String(mode)),
                            condition);
        fuzz::ecrireFichier(QStringLiteral("programme/Etau/coloriage_%1/solution.inf").arg(QLatin1String(mode)),
                            solution);
        script.Vider();
        try {
            fenetre->Ouvrir(programme + QStringLiteral("Etau.sch"), QLatin1String(mode));
        } catch (const ErreurPlateforme &) {
            continue; // shown by the application; the window stays usable
        }
        if (!script.Journal().isEmpty())
            continue;
        const int couleurs = fenetre->NombreCouleurs();
        for (int h = 1; h <= couleurs && h <= 3; ++h) {
            fenetre->CouleurListBox->SetCouleur(h, TColor(0x00102030 * h));
            fenetre->CouleurListBox->SetItemIndex(h);
            fenetre->ImagePlanMouseDown(fenetre->ImagePlan, Qt::LeftButton, {}, 10 + 21 * (h - 1), 24);
        }
        for (int z = 0; z <= fenetre->NombreZones() + 1 && z <= 50; ++z)
            fenetre->NumeroZoneDe(fenetre->CouleurDeZone(z));
        fenetre->ToutEstTrouve();
        fenetre->MenuVerificationClick();
        // The check's notification frees itself after its display time, which
        // never comes without an event loop.
        for (QObject *enfant : fenetre->children())
            if (enfant->inherits("TAlerteBureau"))
                delete enfant;
        fenetre->ImageEnregistree();
    }
    return 0;
}
