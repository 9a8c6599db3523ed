// Times one paint click of the colouring window on a 2000 × 1400 drawing of 200
// zones (the zone's look-up in the key picture, the assignment's update and the
// recolouring of the shown coloured copy) against memcpy of the picture's bytes
// in the same rounds, and prints "PaintClick ratio R" with both times; then the
// time that the coloured copy takes to be drawn again after the click.
#include "Chronometre.h"
#include "colouring/Coloriage.h"
#include "colouring/CouleurListBox.h"
#include "platform/Bitmap.h"
#include "platform/Dialogues.h"
#include "platform/TImage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

TColor cle(int zone)
{
    return TColor(0x200000 + zone * 0x000203);
}

// A grid of colonnes × lignes zones framed by black lines two pixels wide: the key
// picture fills each zone with its key, the drawing leaves it white.
QImage grille(int w, int h, int colonnes, int lignes, bool plan)
{
    QImage image(w, h, QImage::Format_RGB888);
    const int cw = w / colonnes, ch = h / lignes;
    for (int y = 0; y < h; ++y) {
        uchar *p = image.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const int cx = std::min(x / cw, colonnes - 1), cy = std::min(y / ch, lignes - 1);
            const bool trait = x % cw < 2 || y % ch < 2;
            const Rgb c = trait ? Rgb{0, 0, 0} : plan ? Rgb{255, 255, 255} : versRgb(cle(1 + cy * colonnes + cx));
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    return image;
}

void ecrire(const QString &chemin, const QByteArray &texte)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(texte);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool rapide = app.arguments().contains(QStringLiteral("--rapide"));
    const int w = rapide ? 200 : 2000, h = rapide ? 140 : 1400;
    const int colonnes = 20, lignes = 10, nbZones = colonnes * lignes;
    const int repetitions = rapide ? 5 : 41;

    QTemporaryDir dossier;
    const QString racine = dossier.path() + QLatin1Char('/');
    ecrire(racine + "Banc.sch", "[EXERCICE]\r\nExo2=1\r\n");
    QByteArray condition = "[NOMBRE DE ZONES]\r\nCombien=" + QByteArray::number(nbZones) +
                           "\r\n[NOMBRE DE COULEURS]\r\nCombien=2\r\n[COULEUR]\r\n";
    for (int z = 1; z <= nbZones; ++z)
        condition += "Zone" + QByteArray::number(z) + "=" + ColorToString(cle(z)).toLatin1() + "\r\n";
    const QString exercice = racine + "Banc/coloriage_p/";
    ecrire(exercice + "condition.inf", condition);
    ecrire(exercice + "solution.inf", "[SOLUTIONS]\r\nSolution1=1\r\nSolution2=0\r\n");
    EnregistrerBitmap(grille(w, h, colonnes, lignes, false), exercice + "trame.bmp");
    EnregistrerBitmap(grille(w, h, colonnes, lignes, true), exercice + "plan.bmp");

    DialoguesScript script;
    TFormColoriage fenetre(nullptr, racine);
    FormColoriage = &fenetre;
    fenetre.Ouvrir(racine + "Banc.sch", QStringLiteral("p"));
    fenetre.CouleurListBox->SetCouleur(1, clRed);
    fenetre.CouleurListBox->SetCouleur(2, clBlue);
    if (fenetre.NombreZones() != nbZones || !script.Textes().isEmpty()) {
        std::fprintf(stderr, "the exercise of the benchmark did not open\n");
        return 1;
    }

    const std::size_t octets = std::size_t(w) * h * 3;
    std::vector<uchar> a(octets, 1), b(octets);
    // A zone in the middle of the drawing, painted in turn with items 1 and 2, so
    // that every click changes its colour.
    const int x = w / 2 + w / colonnes / 2, y = h / 2 + h / lignes / 2;
    int item = 1;
    int changements = 0;
    std::vector<double> tempsMemcpy, tempsClic, tempsAffichage;
    for (int tour = 0; tour < repetitions; ++tour) {
        tempsMemcpy.push_back(chronometrer([&] {
            std::memcpy(b.data(), a.data(), octets);
            a[octets / 2] = b[octets / 3]; // keeps the copy from being left out
        }));
        fenetre.CouleurListBox->SetItemIndex(item);
        const TColor avant = PixelCle(fenetre.ImageZone->Picture(), x, y);
        tempsClic.push_back(
            chronometrer([&] { fenetre.ImagePlanMouseDown(fenetre.ImagePlan, Qt::LeftButton, Qt::NoModifier, x, y); }));
        changements += PixelCle(fenetre.ImageZone->Picture(), x, y) != avant;
        // What the screen then asks: the coloured copy drawn again, whole.
        tempsAffichage.push_back(chronometrer([&] { (void)fenetre.ImageZone->grab(); }));
        item = 3 - item;
    }
    if (changements != repetitions) {
        std::fprintf(stderr, "a click did not paint its zone\n");
        return 1;
    }
    const double memcpyMs = mediane(tempsMemcpy), clicMs = mediane(tempsClic);
    std::printf("memcpy %.3f ms for %dx%dx3 bytes\n", memcpyMs, w, h);
    std::printf("PaintClick %.3f ms, %d zones\n", clicMs, nbZones);
    std::printf("PaintClick ratio %.2f\n", clicMs / memcpyMs);
    std::printf("PaintClick redraw of the coloured copy %.3f ms (ratio %.2f)\n", mediane(tempsAffichage),
                mediane(tempsAffichage) / memcpyMs);
    FormColoriage = nullptr;
    return 0;
}
