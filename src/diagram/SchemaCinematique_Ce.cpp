// The nine class buttons: each gives the drawing pen the colour of its class.

#include "diagram/SchemaCinematique.h"

#include "platform/Bitmap.h"
#include "platform/TSpeedButton.h"

#include <QPainter>

void TFormSchemaCinematique::CeCreation()
{
    for (int i = 1; i <= MaxCe; ++i) {
        auto *bouton = new TSpeedButton(Panel);
        TabCe[i].Bouton = bouton;
        // Continuing the row of the four tool buttons at 8, 40, 72 and 104.
        bouton->setGeometry((i + 3) * (24 + 8) + 8, 8, 24, 24);
        bouton->SetTag(i);
        bouton->SetGlyph(ChargerBitmap(m_dossierProgramme + QStringLiteral("ressource/SchemaCinematique/vide.bmp"),
                                       m_dossierProgramme));
        bouton->SetAllowAllUp(true);
        bouton->SetGroupIndex(1);
        connect(bouton, &TSpeedButton::Click, this, [this, bouton] { CeSpeedButtonClick(bouton); });
    }
}

void TFormSchemaCinematique::CeInitialisation()
{
    for (int i = 1; i <= MaxCe; ++i) {
        TabCe[i].Couleur = clBtnFace;
        TabCe[i].Bati = false;
        TabCe[i].Bouton->hide();
    }
}

void TFormSchemaCinematique::CeEdition()
{
    for (int i = 1; i <= NbrCe; ++i) {
        TSpeedButton *bouton = TabCe[i].Bouton;
        bouton->show();
        QImage glyphe = bouton->Glyph();
        if (!glyphe.isNull()) {
            {
                QPainter p(&glyphe);
                p.fillRect(QRect(0, 0, 24, 24), versQColor(TabCe[i].Couleur));
            }
            glyphe.setPixel(0, glyphe.height() - 1, qRgb(255, 255, 255));
            bouton->SetGlyph(glyphe);
        }
        bouton->SetDown(false);
    }
    for (int i = NbrCe + 1; i <= MaxCe; ++i)
        TabCe[i].Bouton->hide();
}

void TFormSchemaCinematique::CeFinalisation()
{
    for (int i = 1; i <= MaxCe; ++i) {
        delete TabCe[i].Bouton;
        TabCe[i].Bouton = nullptr;
    }
}

void TFormSchemaCinematique::CeSpeedButtonClick(TSpeedButton *Sender)
{
    const int i = Sender->Tag();
    if (Sender->Down() && i >= 1 && i <= MaxCe)
        PenTrait.Color = TabCe[i].Couleur;
}
