#pragma once

// A small installation made by the tests in a temporary folder: the joint
// catalogue, a mechanism with its graph exercise, the folder of graphs made
// without mechanism. The user's own folders are never touched.

#include "platform/Couleur.h"
#include "tests/support/SupportTests.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace fixture {

using support::ecrireImage;
using support::ecrireTexte;
using support::isolerDossiersUtilisateur;
using support::rgb;

// A plain class picture of the given size, light grey with a white bottom-left pixel.
inline QImage imageCe(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB888);
    image.fill(qRgb(200, 200, 200));
    return image;
}

// A catalogue picture 75 x 75: white, the first class's side in $ADADFF on the
// left, the second's in $87D0FF on the right.
inline QImage imageLiaison()
{
    QImage image(75, 75, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(5, 20, 30, 35), QColor(rgb(0x00ADADFF)));
    p.fillRect(QRect(40, 20, 30, 35), QColor(rgb(0x0087D0FF)));
    return image;
}

// A whole installation. prog() ends with "/".
struct Installation
{
    QTemporaryDir dossier;

    QString prog() const { return dossier.path() + QLatin1Char('/'); }

    void catalogue() { support::ecrireCatalogue(prog(), imageLiaison()); }

    // "nom.sch" allowing the graph exercise, and its exercise folder with one
    // picture per width given, 60 high.
    void mecanisme(const QString &nom, const QList<int> &largeurs, const QString &informations = QString(),
                   bool pdf = true)
    {
        ecrireTexte(prog() + nom + QStringLiteral(".sch"),
                    QStringLiteral("[EXERCICE]\r\nNom=%1\r\nExo4=1\r\nValidite=1\r\n").arg(nom));
        const QString ex = prog() + nom + QStringLiteral("/graphe_des_liaisons/");
        ecrireTexte(ex + QStringLiteral("condition.inf"),
                    QStringLiteral("[NOMBRE DE CLASSES D EQUIVALENCE]\r\nCombien=%1\r\n[INFORMATION]\r\n%2"
                                   "[IMPRIMER]\r\nVisible=%3\r\n")
                        .arg(largeurs.size())
                        .arg(informations)
                        .arg(pdf ? 1 : 0));
        for (int i = 0; i < largeurs.size(); ++i)
            ecrireImage(ex + QStringLiteral("%1.bmp").arg(i + 1), imageCe(largeurs[i], 60));
    }

    void sansMecanisme()
    {
        for (int i = 1; i <= 9; ++i)
            ecrireImage(prog() + QStringLiteral("sansmecanisme/graphe_des_liaisons/%1.bmp").arg(i), imageCe(70, 50));
    }

    void complete()
    {
        catalogue();
        mecanisme(QStringLiteral("Meca"), {100, 80, 120});
        sansMecanisme();
    }
};

} // namespace fixture
