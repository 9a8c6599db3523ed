// A presentation's condition and nomenclature files on any bytes (the input is
// the condition, a zero byte, then the nomenclature), opened by the
// presentation window as the main window opens it, with the dialog service
// scripted; on an accepted one the pupil clicks each part of the drawing and
// its nomenclature line is shown as the hint.

#include "FuzzCommun.h"

#include "platform/Dialogues.h"
#include "platform/ErreurPlateforme.h"
#include "presentation/Presentation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    fuzz::preparerApplication();
    static const QString programme = fuzz::programme();
    static DialoguesScript script;
    static auto *fenetre = new TFormPresentation(nullptr);

    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const qsizetype zero = octets.indexOf('\0');
    fuzz::ecrireFichier(QStringLiteral("programme/Etau/presentation/condition.inf"),
                        zero < 0 ? octets : octets.left(zero));
    fuzz::ecrireFichier(QStringLiteral("programme/Etau/presentation/nomenclature.inf"),
                        zero < 0 ? QByteArray() : octets.mid(zero + 1));
    script.Vider();
    try {
        fenetre->Ouvrir(programme + QStringLiteral("Etau.sch"));
    } catch (const ErreurPlateforme &) {
        return 0; // shown by the application; the presentation open stays whole
    }
    if (!script.Journal().isEmpty())
        return 0;
    for (const int x : {10, 32, 53, 70}) {
        fenetre->ImagePlanMouseDown(Qt::LeftButton, {}, x, 24);
        fenetre->ImagePlanMouseUp(Qt::LeftButton, {}, x, 24);
    }
    fenetre->ScrollBoxMouseMove({}, 0, 0);
    return 0;
}
