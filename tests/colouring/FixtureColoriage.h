#pragma once

// A small colouring exercise made by a test, and the colouring window with its
// Loupe as the program holds them.
//
// The drawing has n zones side by side, zone i a 9 × 9 square whose left column
// is x = 11 (i − 1) + 1, framed by black lines; the key picture fills zone i
// with CleZone(i) and keeps the lines black.

#include "colouring/Coloriage.h"
#include "colouring/CouleurListBox.h"
#include "colouring/Zoom.h"
#include "platform/AlerteBureau.h"
#include "platform/Dialogues.h"
#include "platform/ErreurPlateforme.h"
#include "platform/TImage.h"
#include "platform/TScrollBox.h"
#include "tests/support/SupportTests.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <memory>

namespace fixture {

using namespace support;

inline TColor CleZone(int i)
{
    return TColor(0x400000 + i * 0x000101);
}

// A point inside zone i.
inline QPoint PointZone(int i)
{
    return QPoint(11 * (i - 1) + 5, 5);
}

// A point on a line between zones 1 and 2.
inline QPoint PointTrait()
{
    return QPoint(11, 5);
}

inline QImage ImageCle(int n, bool plan)
{
    QImage image = uni(11 * n + 1, 11, clBlack);
    for (int i = 1; i <= n; ++i)
        for (int y = 1; y <= 9; ++y)
            for (int x = 11 * (i - 1) + 1; x <= 11 * (i - 1) + 9; ++x)
                image.setPixel(x, y, plan ? rgb(clWhite) : rgb(CleZone(i)));
    return image;
}

// The text of a "condition.inf": counts, keys of zones 1..nbCles, and what
// `suite` adds (the printing and help sections).
inline QString TexteCondition(int nbZones, int nbCouleurs, int nbCles, const QString &suite)
{
    QString t = QStringLiteral("[NOMBRE DE ZONES]\r\nCombien=%1\r\n[NOMBRE DE COULEURS]\r\nCombien=%2\r\n[COULEUR]\r\n")
                    .arg(nbZones)
                    .arg(nbCouleurs);
    for (int i = 1; i <= nbCles; ++i)
        t += QStringLiteral("Zone%1=%2\r\n").arg(i).arg(ColorToString(CleZone(i)));
    return t + suite;
}

inline QString TexteSolutions(const QStringList &solutions)
{
    QString t = QStringLiteral("[SOLUTIONS]\r\n");
    for (int h = 0; h < solutions.size(); ++h)
        t += QStringLiteral("Solution%1=%2\r\n").arg(h + 1).arg(solutions[h]);
    return t;
}

const QString SuiteStandard = QStringLiteral(
    "[IMPRIMER]\r\nVisible=1\r\n[MENU AIDE]\r\nAdresse=aide.html\r\nErreur=0\r\n");

// A program folder with mechanism "Meca": its descriptor allows both colouring
// exercises, each with n zones and the given solutions (one per part or class).
class Exercice
{
public:
    Exercice(int nbZones, const QStringList &solutions, const QString &suite = SuiteStandard)
    {
        QVERIFY(m_programme.valide());
        isolerDossiersUtilisateur(m_programme.chemin(QStringLiteral("maison")));
        Descripteur(QStringLiteral("[EXERCICE]\r\nNom=Meca\r\nExo2=1\r\nExo3=1\r\n"));
        for (const QString &mode : {QStringLiteral("p"), QStringLiteral("ce")})
            Ecrire(mode, TexteCondition(nbZones, int(solutions.size()), nbZones, suite), solutions, nbZones);
    }

    QString Racine() const { return m_programme.racine(); }
    QString Sch() const { return m_programme.chemin(QStringLiteral("Meca.sch")); }
    QString Dossier(const QString &mode) const
    {
        return m_programme.chemin(QStringLiteral("Meca/coloriage_") + mode + QLatin1Char('/'));
    }

    void Descripteur(const QString &texte) { ecrireTexte(Sch(), texte); }

    void Ecrire(const QString &mode, const QString &condition, const QStringList &solutions, int nbZones)
    {
        ecrireTexte(Dossier(mode) + QStringLiteral("condition.inf"), condition);
        ecrireTexte(Dossier(mode) + QStringLiteral("solution.inf"), TexteSolutions(solutions));
        ecrireImage(Dossier(mode) + QStringLiteral("trame.bmp"), ImageCle(nbZones, false));
        ecrireImage(Dossier(mode) + QStringLiteral("plan.bmp"), ImageCle(nbZones, true));
    }

private:
    ProgrammeTest m_programme;
};

// The window and the Loupe as the program-wide references hold them.
struct Fenetre
{
    explicit Fenetre(const QString &racine)
    {
        loupe = std::make_unique<TFormZoom>();
        FormZoom = loupe.get();
        f = std::make_unique<TFormColoriage>(nullptr, racine);
        FormColoriage = f.get();
    }
    ~Fenetre()
    {
        f.reset();
        FormColoriage = nullptr;
        FormZoom = nullptr;
        loupe.reset();
    }
    TFormColoriage *operator->() const { return f.get(); }
    TFormColoriage &operator*() const { return *f; }

    void Montrer()
    {
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }

    // The pupil selects item i with the mouse; a still white item gets its colour.
    void Choisir(DialoguesScript &script, int i, TColor couleur)
    {
        f->CouleurListBox->SetItemIndex(i);
        script.ChoixCouleur(couleur);
        f->CouleurListBoxMouseUp(f->CouleurListBox, Qt::LeftButton, Qt::NoModifier, 30, 2);
    }

    void Selectionner(int i)
    {
        f->CouleurListBox->SetItemIndex(i);
        f->CouleurListBoxMouseUp(f->CouleurListBox, Qt::LeftButton, Qt::NoModifier, 30, 2);
    }

    void Cliquer(QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mouseClick(f->ImagePlan, bouton, Qt::NoModifier, p);
    }

    void Peindre(int zone) { Cliquer(PointZone(zone)); }

    // The colour of zone i in the coloured copy.
    QRgb CouleurAffichee(int zone) const
    {
        const QPoint p = PointZone(zone);
        return pixel(f->ImageZone->Picture(), p.x(), p.y());
    }

    QList<TAlerteBureau *> Alertes() const { return f->findChildren<TAlerteBureau *>(); }
    TAlerteBureau *DerniereAlerte() const
    {
        const auto a = Alertes();
        return a.isEmpty() ? nullptr : a.last();
    }

    std::unique_ptr<TFormZoom> loupe;
    std::unique_ptr<TFormColoriage> f;
};

} // namespace fixture
