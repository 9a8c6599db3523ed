// The check of the pupil's colouring against the solutions, its notification,
// and saving the coloured drawing.

#include "colouring/Coloriage.h"

#include "colouring/BilanColoriage.h"
#include "colouring/CouleurListBox.h"
#include "colouring/ModesColoriage.h"
#include "colouring/Zoom.h"
#include "commun/FPfichier.h"
#include "commun/FPti.h"
#include "platform/AlerteBureau.h"
#include "platform/Bitmap.h"
#include "platform/Dialogues.h"
#include "platform/TCanvas.h"
#include "platform/TImage.h"

#include <QAction>

namespace {

// The numbers h in 1..n whose flag is false (found), in increasing order.
std::vector<int> numerosTrouves(const std::vector<bool> &actifs)
{
    std::vector<int> numeros;
    for (size_t h = 1; h < actifs.size(); ++h)
        if (!actifs[h])
            numeros.push_back(int(h));
    return numeros;
}

} // namespace

bool TFormColoriage::ToutEstTrouve() const
{
    for (int h = 1; h <= NbCouleurs; ++h)
        if (CouleurListBox->GetActif(h))
            return false;
    return true;
}

void TFormColoriage::MenuVerificationClick()
{
    if (ToutEstTrouve())
        return;
    const ModeColoriage *mode = ModeCourant();
    std::vector<bool> avant(size_t(NbCouleurs) + 1, true);
    for (int h = 1; h <= NbCouleurs; ++h)
        avant[h] = CouleurListBox->GetActif(h);

    SetTagBilan(m_tagBilan + 1);
    if (m_tagBilan >= Erreur)
        MenuAide->setEnabled(true);

    std::vector<QString> motifs(size_t(NbCouleurs) + 1);
    for (int h = 1; h <= NbCouleurs; ++h)
        motifs[h] = Affectation.Motif(h, NbZones);
    std::vector<bool> apres = avant;
    if (mode) {
        const std::vector<QString> solutions(Solution.begin(), Solution.begin() + NbCouleurs + 1);
        apres = ActifsApresVerification(*mode, motifs, solutions, avant);
    }
    for (int h = 1; h <= NbCouleurs; ++h) {
        CouleurListBox->SetActif(h, apres[h]);
        if (!apres[h])
            for (int z = 1; z <= NbZones; ++z)
                if (Affectation(h, z))
                    CouleurZone[z] = clWhite; // locked: never found again
    }

    std::vector<int> nouveaux;
    for (int h = 1; h <= NbCouleurs; ++h)
        if (avant[h] != apres[h])
            nouveaux.push_back(h);

    auto *alerte = new TJvDesktopAlert(this);
    alerte->AutoFree = true;
    alerte->Options = daoCanMove | daoCanMoveAnywhere | daoCanClose;
    alerte->StyleOptions.DisplayDuration = 10000;
    alerte->Location.Width = 300;
    alerte->Location.Height = 100;
    alerte->HeaderText = EnteteVerification(m_tagBilan);
    const bool fini = ToutEstTrouve();
    if (fini && FormZoom && FormZoom->isVisible())
        MenuZoom->trigger();
    alerte->MessageText = MessageVerification(mode ? *mode : ModePlan(), numerosTrouves(apres), nouveaux, fini);
    alerte->Execute();
}

QImage TFormColoriage::ImageEnregistree() const
{
    QImage b;
    CopierImageMode(ImageZone->Picture(), b, SRCCOPY);
    CopierImageMode(ImagePlan->Picture(), b, SRCAND);
    if (!ToutEstTrouve()) {
        std::vector<int> trouves;
        for (int h = 1; h <= NbCouleurs; ++h)
            if (!CouleurListBox->GetActif(h))
                trouves.push_back(h);
        const ModeColoriage *mode = ModeCourant();
        EcrireNote(b, NoteNonValide(), NoteTrouves(mode ? *mode : ModePlan(), trouves));
    }
    return b;
}

void TFormColoriage::MenuEnregistrerImageClick()
{
    // With no exercise open there is no drawing to save.
    if (ImageZone->Picture().isNull() || ImagePlan->Picture().isNull())
        return;
    const QImage b = ImageEnregistree();
    // In the documents folder, as the other exercises save theirs.
    QString documents;
    RepertoireSpecial(5, documents);
    SavePictureDialog.InitialDir = documents;
    if (!SavePictureDialog.Execute())
        return;
    if (!ExtensionImageConnue(SavePictureDialog.FileName)) {
        ShowMessage(MessageFormatsEnregistrement());
        return;
    }
    EnregistrerImage(b, SavePictureDialog.FileName);
}
