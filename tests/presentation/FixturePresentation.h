#pragma once

// A small program folder made by a test: mechanisms with their presentation
// folder (descriptor, condition file, key picture, drawing, nomenclature,
// description page with its picture). The key picture is 200 x 100: white
// paper, a black line down x = 100, and three parts in their key colours.

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Couleur.h"
#include "tests/support/SupportTests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace fixture {

using support::ecrireImage;
using support::rgb;

// The bytes of the test's text (UTF-8 in the source) written in the content
// files' code page.
inline void ecrireTexte(const QString &chemin, const QByteArray &texte)
{
    support::ecrireTexte(chemin, QString::fromUtf8(texte));
}

// Where the three parts of the key lie, and a point inside each.
inline QRect rectPiece(int i)
{
    static const QRect rects[] = {{}, {10, 10, 30, 30}, {50, 10, 30, 30}, {110, 10, 30, 30}};
    return rects[i];
}
inline QPoint dansPiece(int i)
{
    return rectPiece(i).center();
}
constexpr int LigneX = 100; // the black line of the key
inline QPoint surPapier()
{
    return {60, 80};
}

// The key: each part filled with its colour; by default red, green and blue.
inline QImage trame(const QList<TColor> &couleurs = {clRed, clLime, clBlue}, QSize taille = {200, 100})
{
    QImage image(taille, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < taille.height(); ++y)
        if (LigneX < taille.width())
            image.setPixel(LigneX, y, qRgb(0, 0, 0));
    for (int i = 1; i <= couleurs.size() && i <= 3; ++i) {
        const QRect r = rectPiece(i).intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                image.setPixel(x, y, rgb(couleurs[i - 1]));
    }
    return image;
}

// The drawing: grey outlines of the parts on white, the size of the key.
inline QImage plan(QSize taille = {200, 100})
{
    QImage image(taille, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::darkGray);
    for (int i = 1; i <= 3; ++i)
        p.drawRect(rectPiece(i));
    p.drawLine(LigneX, 0, LigneX, taille.height() - 1);
    return image;
}

// What a presentation folder holds; each field may be changed before writing.
struct Contenu
{
    QByteArray descripteur = "[EXERCICE]\r\nNom=Meca\r\nExo1=1\r\nValidite=1\r\n[MENU]\r\nDifficulte=1\r\n";
    QByteArray condition = "[NOMBRE DE PIECES]\r\nCombien=3\r\n[COULEUR]\r\nPiece1=clRed\r\n"
                           "Piece2=$0000FF00\r\nPiece3=$00FF0000\r\n[IMPRIMER]\r\nVisible=1\r\n";
    QByteArray nomenclature = "[PIECE1]\r\nRepere=1\r\nNombre=1\r\nDesignation=Corps\r\n"
                              "Matiere=EN-GJL-250\r\nObservation=Moulé\r\n"
                              "[PIECE2]\r\nRepere=2\r\nNombre=2\r\nDesignation=Vis\r\nMatiere=C35\r\n"
                              "Observation=\r\n"
                              "[PIECE3]\r\nRepere=3\r\nNombre=1\r\nDesignation=Mors\r\nMatiere=S235\r\n"
                              "Observation=Trempé\r\n";
    QByteArray explication = "<html><head><meta charset=\"windows-1252\"></head><body style=\"background:#ffffff\"><h1 "
                             "id=\"titre\">L'étau</h1>"
                             "<p>Un étau de démonstration.</p><img id=\"photo\" src=\"photo.png\"></body></html>";
    QImage imageTrame = trame();
    QImage imagePlan = plan();
    // Names of the files to leave out.
    QStringList absents;
};

class Programme
{
public:
    Programme() { QVERIFY(m_programme.valide()); }

    QString Racine() const { return m_programme.racine(); }

    // Writes the mechanism `nom` and gives its descriptor's path.
    QString Mecanisme(const QString &nom, const Contenu &c = Contenu())
    {
        const QString descripteur = Racine() + nom + QStringLiteral(".sch");
        const QString f = Racine() + nom + QStringLiteral("/presentation/");
        QDir().mkpath(f);
        ecrireTexte(descripteur, c.descripteur);
        const auto texte = [&](const char *n, const QByteArray &t) {
            if (!c.absents.contains(QLatin1String(n)))
                ecrireTexte(f + QLatin1String(n), t);
        };
        const auto image = [&](const char *n, const QImage &i) {
            if (!c.absents.contains(QLatin1String(n)))
                ecrireImage(f + QLatin1String(n), i);
        };
        texte("condition.inf", c.condition);
        image("trame.bmp", c.imageTrame);
        image("plan.bmp", c.imagePlan);
        texte("nomenclature.inf", c.nomenclature);
        texte("explication.htm", c.explication);
        QImage photo(64, 48, QImage::Format_RGB888);
        photo.fill(QColor(0x20, 0x60, 0xC0));
        photo.save(f + QStringLiteral("photo.png"));
        return descripteur;
    }

private:
    support::ProgrammeTest m_programme;
};

} // namespace fixture

// The main of a test whose windows hold a web view: the process is prepared for
// it before the application object exists.
#define KINOVEL_TEST_NAVIGATEUR_MAIN(Classe)                                                                           \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        Application::PreparerEnvironnement();                                                                          \
        Application application(argc, argv);                                                                           \
        Classe test;                                                                                                   \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
