// The display of the matched entry (name, axis texts, pictures, overlays) and
// the clip of the chosen motion, played in a loop in PanelVideo.
#include "joints/Aide.h"

#include "commun/FichierExiste.h"
#include "joints/LecteurClip.h"
#include "platform/Nombres.h"
#include "platform/TImage.h"

#include <QGroupBox>
#include <QLabel>

int TFormAide::TrouverLaLiaison() const
{
    // The count is read back from the corner cell (the platform's conversion).
    return TrouverEntree(Liaisons, CodeTableau(), StrToInt(PanelDl->Caption()));
}

void TFormAide::AfficherEdition()
{
    MontrerLiaison(TrouverLaLiaison());
    SetItemIndex(-1);
    RadioGroupVideoClick(RadioGroupVideo);
}

void TFormAide::MontrerLiaison(int numero)
{
    const bool reperes = MenuReperes->isChecked();
    for (TImage *r : {Repere3d1, Repere2d1, Repere2d2, Repere2d3})
        r->setVisible(reperes);
    if (numero < 1 || numero > NombreLiaisons) {
        // No entry has this state: no joint is shown.
        for (QLabel *l : {LabelLiaison, LabelAxe, LabelNormale, LabelArete})
            l->setVisible(false);
        for (TImage *i : {Image3d1, Image2d1, Image2d2, Image2d3, Repere3d1, Repere2d1, Repere2d2, Repere2d3})
            i->SetPicture(QImage());
        return;
    }
    const TLiaison &e = Liaisons[size_t(numero - 1)];
    auto ligne = [](QLabel *label, const QString &texte, bool visible) {
        label->setText(texte);
        label->adjustSize();
        label->setVisible(visible);
    };
    ligne(LabelLiaison, QStringLiteral("Liaison ") + e.Nom, true);
    ligne(LabelAxe, QStringLiteral("d'axe ") + e.Axe, !e.Axe.isEmpty());
    ligne(LabelNormale, QStringLiteral("de normale ") + e.Normale, !e.Normale.isEmpty());
    ligne(LabelArete, QStringLiteral("d'arête ") + e.Arete, !e.Arete.isEmpty());

    Image3d1->SetPicture(e.Bitmap3d1);
    Image2d1->SetPicture(e.Bitmap2d1);
    Image2d2->SetPicture(e.Bitmap2d2);
    Image2d3->SetPicture(e.Bitmap2d3);
    // A frame outside 1..6 names no overlay.
    const bool repereConnu = e.Repere >= 1 && e.Repere <= NombreReperes;
    const TRepere vide;
    const TRepere &r = repereConnu ? Reperes[size_t(e.Repere - 1)] : vide;
    Repere3d1->SetPicture(r.Bitmaps[0]);
    Repere2d1->SetPicture(r.Bitmaps[1]);
    Repere2d2->SetPicture(r.Bitmaps[2]);
    Repere2d3->SetPicture(r.Bitmaps[3]);
}

void TFormAide::RadioGroupVideoClick(QObject *)
{
    QObject::disconnect(m_notify);
    m_notify = {};
    MediaPlayer1->Close();
    PanelVideo->SetColor(Qt::white);
    PanelVideo->repaint();

    const int e = TrouverLaLiaison();
    const int k = ItemIndex();
    if (e < 1 || k < 0 || k > 5)
        return;
    const QString clip = Liaisons[size_t(e - 1)].Videos[size_t(k)];
    // The file may have gone since the start, or be a link leading out of the
    // installation now: then nothing plays. What plays is the file found, by
    // its real path.
    const QString reel = FichierDeLInstallation(clip, m_dossierProgramme);
    if (reel.isEmpty())
        return;
    MediaPlayer1->FileName = reel;
    MediaPlayer1->Open();
    MediaPlayer1->Play();
    m_notify = connect(MediaPlayer1, &TMediaPlayer::Notify, this, [this] { MediaPlayer1Notify(MediaPlayer1); });
}

void TFormAide::MediaPlayer1Notify(QObject *)
{
    if (MediaPlayer1->Ouvert() && MediaPlayer1->Position() == MediaPlayer1->Length())
        MediaPlayer1->Play();
}

void TFormAide::MenuReperesClick(QObject *)
{
    MenuReperes->setChecked(!MenuReperes->isChecked());
    AfficherEdition();
}
