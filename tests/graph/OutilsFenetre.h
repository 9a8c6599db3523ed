#pragma once

// What the window tests share: opening the window on a fixture installation,
// colouring classes, clicking pictures as the pupil does, naming the state of
// the joint editing.

#include "FixtureGraphe.h"
#include "graph/GrapheDesLiaisons.h"
#include "platform/TImage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace outils {

inline std::unique_ptr<TFormGrapheDesLiaisons> fenetre(const fixture::Installation &inst)
{
    auto f = std::make_unique<TFormGrapheDesLiaisons>(nullptr, inst.prog());
    FormGrapheDesLiaisons = f.get();
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get()))
        qWarning("window not exposed");
    return f;
}

// A left click in the middle of a picture.
inline void cliquer(TImage *image)
{
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(image->width() / 2, image->height() / 2));
}

// Gives class i its first colour: its first press opens the colour dialog.
inline void colorer(TFormGrapheDesLiaisons &f, int i, TColor couleur)
{
    DialoguesScript script;
    script.ChoixCouleur(couleur);
    cliquer(f.TabCe[i].Image);
}

inline void colorerTout(TFormGrapheDesLiaisons &f)
{
    const TColor couleurs[10] = {0, clRed, clLime, clBlue, clYellow, clFuchsia, clAqua, clMaroon, clNavy, clOlive};
    for (int i = 1; i <= f.NbrCe; ++i)
        colorer(f, i, couleurs[i]);
}

inline bool boutonsActifs(const TFormGrapheDesLiaisons &f)
{
    return f.BoutonCreer->isEnabled() && f.BoutonEditer->isEnabled() && f.BoutonDetruire->isEnabled() &&
           f.BoutonBati->isEnabled() && f.BoutonHyperstatisme->isEnabled();
}

inline bool boutonsInactifs(const TFormGrapheDesLiaisons &f)
{
    return !f.BoutonCreer->isEnabled() && !f.BoutonEditer->isEnabled() && !f.BoutonDetruire->isEnabled() &&
           !f.BoutonBati->isEnabled() && !f.BoutonHyperstatisme->isEnabled();
}

// The state of the joint editing, read from what holds it: the handlers and
// cursors of the pictures, the five buttons, the joint panel. "incoherent"
// when these do not agree on one state.
inline QString etat(const TFormGrapheDesLiaisons &f)
{
    using F = TFormGrapheDesLiaisons;
    const auto ceTous = [&](F::GestionnaireClic g, int jusqua) {
        for (int i = 1; i <= MaxCe; ++i) {
            const bool attendu = g && i <= jusqua;
            if (attendu ? f.ClicCe(i) != g : f.ClicCe(i) != nullptr)
                return false;
            const Qt::CursorShape curseur = attendu ? Qt::PointingHandCursor : Qt::ArrowCursor;
            if (f.TabCe[i].Image->cursor().shape() != curseur)
                return false;
        }
        return true;
    };
    const auto liaisonsToutes = [&](F::GestionnaireClic g) {
        for (int a = 1; a <= MaxLiaison; ++a) {
            const bool attendu = g && a <= f.NbrLiaison;
            if (attendu ? f.ClicLiaison(a) != g : f.ClicLiaison(a) != nullptr)
                return false;
            const Qt::CursorShape curseur = attendu ? Qt::PointingHandCursor : Qt::ArrowCursor;
            if (f.TabLiaison[a].Image->cursor().shape() != curseur)
                return false;
        }
        return true;
    };
    const bool panneau = !f.PanelLiaison->isHidden();

    if (boutonsActifs(f) && !panneau && ceTous(nullptr, 0) && liaisonsToutes(nullptr))
        return QStringLiteral("repos");
    if (!boutonsInactifs(f))
        return QStringLiteral("incoherent");
    if (!panneau && ceTous(nullptr, 0) && liaisonsToutes(&F::ImageLiaisonEditerOnClick))
        return QStringLiteral("choix edition");
    if (!panneau && ceTous(nullptr, 0) && liaisonsToutes(&F::LiaisonImageDetruireOnClick))
        return QStringLiteral("choix destruction");
    if (!panneau && ceTous(&F::ImageCeBatiOnClick, f.NbrCe) && liaisonsToutes(nullptr))
        return QStringLiteral("choix bati");
    if (panneau && ceTous(&F::CeImageClick, MaxCe) && liaisonsToutes(nullptr))
        return QStringLiteral("edition ") + f.LabelLiaison->text();
    return QStringLiteral("incoherent");
}

// A complete joint made through the panel: classes m then n clicked (giving
// (n, m)), a type and, when vue is not 0, a plane view; then "Fermer".
inline void creerLiaison(TFormGrapheDesLiaisons &f, int m, int n, int type, int vue)
{
    DialoguesScript script; // a joint without plane view warns at "Fermer"
    f.BoutonCreer->click();
    cliquer(f.TabCe[m].Image);
    cliquer(f.TabCe[n].Image);
    cliquer(f.ImageLiaison3d[type]);
    if (vue != 0)
        cliquer(f.ImageLiaison2D[vue]);
    f.BoutonFermer->click();
}

} // namespace outils
