// The background behind the symbols: nothing, the drawing recoloured per class
// and faded, or the dot grid to which strokes and symbols snap.

#include "diagram/SchemaCinematique.h"

#include "commun/FPti.h"
#include "commun/FichierExiste.h"
#include "diagram/ImagesSchema.h"
#include "diagram/Quadrillage.h"
#include "platform/Bitmap.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"

#include <QAction>

void TFormSchemaCinematique::TrameCreation()
{
    BmpTrame = QImage();
    PasGrille = 15;
}

void TFormSchemaCinematique::TrameInitialisation()
{
    TypeTrame = 0;
    Transparence = -100;
    CouleurTrame.fill(clWhite);
    ImageFond->hide();
    MenuTrame->setChecked(true);
}

void TFormSchemaCinematique::TrameEdition()
{
    ImageFond->SetPicture(QImage());
    if (TypeTrame == 1) {
        ImageFond->show();
        // Both pictures lie in the exercise's installation, links resolved; one
        // outside is missing.
        const QString installation = InstallationDeLExercice(DossierExercice);
        QImage image = ChargerBitmap(DossierExercice + QStringLiteral("trame.bmp"), installation);
        for (int i = 1; i <= NbrCe; ++i)
            CopierColorBmpToColorImage(image, image, CouleurTrame[i], TabCe[i].Couleur);
        const QImage plan = ChargerBitmap(DossierExercice + QStringLiteral("plan.bmp"), installation);
        CopierImageMode(plan, image, SRCAND);
        TransparenceImage(image, Transparence);
        const TColor papier = CouleurTransparente(image);
        CopierColorBmpToColorImage(image, image, papier, clBtnFace);
        ImageFond->SetPicture(image);
        ScrollBoxResize();
        BmpTrame = ImageFond->Picture();
    } else if (TypeTrame == 2) {
        ImageFond->show();
        ImageFond->SetBounds(0, 0, ScrollBox->ClientWidth(), ScrollBox->ClientHeight());
        RemplirImage(*ImageFond, clBtnFace);
        QuadrillageImage(ImageFond, clGray, clBtnFace);
        BmpTrame = ImageFond->Picture();
    } else {
        // Nothing is built, and no background is kept from an earlier exercise:
        // the strokes are composed, and exported, alone. The hidden picture takes
        // the drawing area's size, so that an export holds the symbols the pupil sees.
        ImageFond->hide();
        ImageFond->SetBounds(0, 0, ScrollBox->ClientWidth(), ScrollBox->ClientHeight());
        BmpTrame = QImage();
    }
}

void TFormSchemaCinematique::TrameFinalisation()
{
    BmpTrame = QImage();
}

void TFormSchemaCinematique::QuadrillageImage(TImage *image, TColor couleurPoint, TColor couleurFond)
{
    const QRgb point = versQColor(couleurPoint).rgb();
    const QRgb fond = versQColor(couleurFond).rgb();
    const int pas = PasGrille;
    image->ModifierPicture([&](QImage &picture) { PointsDuQuadrillage(picture, point, fond, pas); });
}

void TFormSchemaCinematique::ScrollBoxResize()
{
    if (TypeTrame != 1)
        return;
    ImageFond->move(PositionCentree(ScrollBox->width(), ImageFond->width()),
                    PositionCentree(ScrollBox->height(), ImageFond->height()));
}
