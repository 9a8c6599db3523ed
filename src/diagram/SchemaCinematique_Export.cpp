// Saving the diagram as a BMP picture, and opening the exercise's plan document.

#include "diagram/SchemaCinematique.h"

#include "commun/FPfichier.h"
#include "commun/FenetreExercice.h"
#include "diagram/ImagesSchema.h"
#include "platform/Bitmap.h"
#include "platform/TImage.h"

void TFormSchemaCinematique::MenuEnregistrerClick()
{
    QString documents;
    RepertoireSpecial(5, documents);
    SavePictureDialog.InitialDir = documents;
    if (!SavePictureDialog.Execute())
        return;
    const bool avecTrame = MessageDlg(
                               QStringLiteral("Voulez-vous enregistrer le schéma cinématique avec la trame de fond ?"),
                               mtInformation, mbYesNo) == mrYes;
    QList<SymboleExporte> symboles;
    for (int i = 0; i <= NbrLiaison && i <= MaxLiaison; ++i) {
        const TImage *image = TabLiaison[i].Image;
        if (image->isHidden())
            continue;
        symboles.append({QPoint(image->Left() - ImageFond->Left(), image->Top() - ImageFond->Top()), image->Picture()});
    }
    // The export gives what the window shows. With the picture hidden (no
    // background kind, or an opening refused after an earlier exercise) the
    // window shows neither background nor strokes, whatever the two layers
    // still hold: the picture is blank, of the hidden picture's size.
    const QRgb face = versQColor(clBtnFace).rgb();
    QImage vide;
    if (ImageFond->isHidden()) {
        vide = QImage(qMax(1, ImageFond->Width()), qMax(1, ImageFond->Height()), QImage::Format_RGB888);
        vide.fill(face);
    }
    const QImage &dessin = ImageFond->isHidden() ? vide : BmpDessin;
    const QImage &trame = ImageFond->isHidden() || BmpTrame.isNull() ? dessin : BmpTrame;
    const QImage r = ImageExportee(trame, dessin, avecTrame, symboles, face);
    EnregistrerBitmap(r, SavePictureDialog.FileName);
}

void TFormSchemaCinematique::MenuPdfClick()
{
    OuvrirPlanPdf(DossierExercice);
}
