// Saving the diagram as a BMP picture, and opening the exercise's plan document.

#include "diagram/SchemaCinematique.h"

#include "platform/Bitmap.h"
#include "commun/FPfichier.h"
#include "diagram/ImagesSchema.h"
#include "platform/Shell.h"
#include "platform/TImage.h"

void TFormSchemaCinematique::MenuEnregistrerClick()
{
    QString documents;
    RepertoireSpecial(5, documents);
    SavePictureDialog.InitialDir = documents;
    if (!SavePictureDialog.Execute())
        return;
    const bool avecTrame =
        MessageDlg(QStringLiteral("Voulez-vous enregistrer le schéma cinématique avec la trame de fond ?"),
                   mtInformation, mbYesNo)
        == mrYes;
    QList<SymboleExporte> symboles;
    for (int i = 0; i <= NbrLiaison && i <= MaxLiaison; ++i) {
        const TImage *image = TabLiaison[i].Image;
        if (image->isHidden())
            continue;
        symboles.append({QPoint(image->Left() - ImageFond->Left(), image->Top() - ImageFond->Top()),
                         image->Picture()});
    }
    // Without a background built (no background kind), the strokes stand alone.
    const QImage &trame = BmpTrame.isNull() ? BmpDessin : BmpTrame;
    const QImage r = ImageExportee(trame, BmpDessin, avecTrame, symboles, versQColor(clBtnFace).rgb());
    EnregistrerBitmap(r, SavePictureDialog.FileName);
}

void TFormSchemaCinematique::MenuPdfClick()
{
    OuvrirDocument(DossierExercice + QStringLiteral("plan.pdf"));
}
