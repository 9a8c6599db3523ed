#pragma once

// A small program folder made by a test: the class-button glyph, catalogue
// pictures of the joint types a test needs, and mechanisms with their diagram
// exercise (descriptor, shipped graph, condition file, key picture, drawing).

#include "commun/GrapheFichier.h"
#include "diagram/SchemaCinematique.h"
#include "platform/Bitmap.h"
#include "platform/Couleur.h"
#include "platform/Dialogues.h"
#include "platform/TImage.h"
#include "tests/support/SupportTests.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace fixture {

using support::ecrireImage;
using support::ecrireTexte;
using support::pixel;
using support::rgb;
using support::uni;

// A joint picture of the given width: white ground, the left half of its middle
// band in the first key colour, the right half in the second.
inline QImage imageLiaison(int cote)
{
    QImage i = uni(cote, cote, clWhite);
    for (int y = cote / 4; y < 3 * cote / 4; ++y)
        for (int x = 2; x < cote - 2; ++x)
            i.setPixel(x, y, rgb(x < cote / 2 ? CouleurCleCe1 : CouleurCleCe2));
    return i;
}

class Programme
{
public:
    explicit Programme(int coteLiaison = 75)
    {
        QVERIFY(m_dossier.isValid());
        m_racine = m_dossier.path() + QLatin1Char('/');
        ecrireImage(chemin("ressource/SchemaCinematique/vide.bmp"), uni(20, 20, clWhite));
        for (int type = 0; type < NbrTypesLiaison; ++type)
            for (int vue = 0; vue < NbrVuesLiaison; ++vue)
                ecrireImage(chemin(QStringLiteral("ressource/liaison/%1_%2.bmp").arg(type).arg(vue)),
                            imageLiaison(coteLiaison));
        // Tests never touch the user's folders.
        support::isolerDossiersUtilisateur(m_dossier.path());
        QStandardPaths::setTestModeEnabled(true);
    }

    QString racine() const { return m_racine; }
    QString chemin(const QString &relatif) const { return m_racine + relatif; }

    // A mechanism: descriptor (Exo5 as given) and its diagram exercise's condition file.
    void mecanisme(const QString &nom, bool exo5, const QString &condition)
    {
        ecrireTexte(chemin(nom + ".sch"),
                    QStringLiteral("[EXERCICE]\r\nNom=%1\r\nExo5=%2\r\nValidite=1\r\n").arg(nom).arg(exo5 ? 1 : 0));
        ecrireTexte(chemin(nom + "/schema_cinematique/condition.inf"), condition);
    }

    // The mechanism's drawing, 40 × 30: a black line on white paper, and its key
    // picture with class 1's zone in red on the left half (paper at the corners).
    void dessin(const QString &nom)
    {
        QImage trame = uni(40, 30, clWhite);
        for (int y = 2; y < 28; ++y)
            for (int x = 2; x < 20; ++x)
                trame.setPixel(x, y, rgb(clRed));
        ecrireImage(chemin(nom + "/schema_cinematique/trame.bmp"), trame);
        QImage plan = uni(40, 30, clWhite);
        for (int x = 5; x < 35; ++x)
            plan.setPixel(x, 15, rgb(clBlack));
        ecrireImage(chemin(nom + "/schema_cinematique/plan.bmp"), plan);
    }

    // A graph file: classes as (colour text, bâti), joints as
    // (Ce1, Ce2, Liaison3D, Liaison2D, Inclineaison).
    QString graphe(const QString &relatif, const QString &mecanisme, const QList<QPair<QString, bool>> &classes,
                   const QList<QList<int>> &liaisons, int nbrCe = -1, int nbrLiaison = -1)
    {
        QString t = QStringLiteral("[MECANISME]\r\nMecanisme=%1\r\nNbrCe=%2\r\nNbrLiaison=%3\r\n")
                        .arg(mecanisme)
                        .arg(nbrCe < 0 ? classes.size() : nbrCe)
                        .arg(nbrLiaison < 0 ? liaisons.size() : nbrLiaison);
        for (int i = 0; i < classes.size(); ++i)
            t += QStringLiteral("[Ce%1]\r\nCouleur=%2\r\nBati=%3\r\nLeft=0\r\nTop=0\r\nInformation=\r\n")
                     .arg(i + 1)
                     .arg(classes[i].first)
                     .arg(classes[i].second ? 1 : 0);
        for (int j = 0; j < liaisons.size(); ++j) {
            const QList<int> &l = liaisons[j];
            t += QStringLiteral(
                     "[Liaison%1]\r\nCe1=%2\r\nCe2=%3\r\nLiaison3D=%4\r\nLiaison2D=%5\r\nInclineaison=%6\r\n")
                     .arg(j + 1)
                     .arg(l.value(0))
                     .arg(l.value(1))
                     .arg(l.value(2))
                     .arg(l.value(3))
                     .arg(l.value(4));
        }
        ecrireTexte(chemin(relatif), t);
        return chemin(relatif);
    }

private:
    QTemporaryDir m_dossier;
    QString m_racine;
};

// The window, shown with a wide scroll box, as the pupil sees it.
inline std::unique_ptr<TFormSchemaCinematique> fenetreAffichee(const Programme &p)
{
    auto f = std::make_unique<TFormSchemaCinematique>(nullptr, p.racine());
    f->setWindowState(Qt::WindowNoState);
    f->resize(900, 600);
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get()))
        qWarning("window not exposed");
    return f;
}

} // namespace fixture
