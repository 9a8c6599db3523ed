#include "FuzzCommun.h"

#include "commun/CatalogueLiaisons.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {

void preparerApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "fuzz";
    static char *argv[] = {nom, nullptr};
    Application::PreparerEnvironnement();
    static Application application(argc, argv);
    // The windows' libraries (the web engine, OpenGL contexts) cannot be torn
    // down from the exit handlers, where this application would go: the run
    // ends there at once, its scratch folder removed. (A finding ends the run
    // by another way.) The scratch folder is named first, so that its name
    // outlives this handler.
    dossierTravail();
    std::atexit([] {
        QDir(dossierTravail()).removeRecursively();
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

QString dossierTravail()
{
    static QString dossier;
    if (dossier.isEmpty()) {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        dossier = base + QStringLiteral("/kinovel-fuzz-%1/").arg(::getpid());
        QDir().mkpath(dossier);
        // The scratch folder goes with the process.
        std::atexit([] { QDir(dossier).removeRecursively(); });
    }
    return dossier;
}

QString ecrireFichier(const QString &nom, const QByteArray &octets)
{
    const QString chemin = dossierTravail() + nom;
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        echec("cannot write the scratch file");
    return chemin;
}

QString ecrireFichier(const QString &nom, const uint8_t *donnees, size_t taille)
{
    return ecrireFichier(nom, QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille)));
}

QByteArray lireFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {

void poser(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(chemin.left(chemin.lastIndexOf(QLatin1Char('/'))));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        echec("cannot write the scratch program folder");
}

void poserImage(const QString &chemin, const QImage &image)
{
    QDir().mkpath(chemin.left(chemin.lastIndexOf(QLatin1Char('/'))));
    if (!image.convertToFormat(QImage::Format_RGB888).save(chemin, "BMP"))
        echec("cannot write a picture of the scratch program folder");
}

QImage uni(int largeur, int hauteur, QColor couleur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB888);
    image.fill(couleur);
    return image;
}

QColor enQColor(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// A drawing: white, a black frame and a cross; its key picture: bands.
QImage dessin(int largeur, int hauteur)
{
    QImage image = uni(largeur, hauteur, Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawRect(2, 2, largeur - 5, hauteur - 5);
    p.drawLine(2, 2, largeur - 3, hauteur - 3);
    return image;
}

QImage bandes(int largeur, int hauteur, const QList<TColor> &couleurs)
{
    QImage image = uni(largeur, hauteur, Qt::white);
    QPainter p(&image);
    for (qsizetype i = 0; i < couleurs.size(); ++i) {
        const int x0 = int(largeur * i / couleurs.size());
        const int x1 = int(largeur * (i + 1) / couleurs.size());
        p.fillRect(x0, 0, x1 - x0, hauteur, enQColor(couleurs[i]));
    }
    return image;
}

} // namespace

QString programme()
{
    static QString dossier;
    if (!dossier.isEmpty())
        return dossier;
    dossier = dossierTravail() + QStringLiteral("programme/");
    // The joint catalogue: 75 x 75, the two sides in their key colours.
    QImage liaison = uni(75, 75, Qt::white);
    {
        QPainter p(&liaison);
        p.fillRect(QRect(5, 20, 30, 35), QColor(0xFF, 0xAD, 0xAD));
        p.fillRect(QRect(40, 20, 30, 35), QColor(0xFF, 0xD0, 0x87));
    }
    const int inconnues[][NbrVuesLiaison] = {{0, 0, 0, 0}, {5, 3, 2, 3}, {5, 2, 3, 2}, {5, 2, 2, 2},
                                             {4, 2, 2, 2}, {4, 2, 3, 2}, {3, 2, 2, 2}, {3, 2, 2, 0},
                                             {2, 1, 2, 1}, {2, 2, 1, 0}, {1, 1, 1, 0}, {6, 3, 3, 3}};
    QByteArray inf;
    static_assert(std::size(inconnues) == NbrTypesLiaison, "one row per type of the catalogue");
    for (int t = 0; t < NbrTypesLiaison; ++t) {
        inf += "[" + QByteArray::number(t) + "]\r\n";
        for (int v = 0; v < NbrVuesLiaison; ++v) {
            poserImage(dossier + QStringLiteral("ressource/liaison/%1_%2.bmp").arg(t).arg(v), liaison);
            inf += QByteArray::number(v) + "=" + QByteArray::number(inconnues[t][v]) + "\r\n";
        }
    }
    poser(dossier + QStringLiteral("ressource/liaison/liaison.inf"), inf);
    poserImage(dossier + QStringLiteral("ressource/SchemaCinematique/vide.bmp"), uni(16, 16, Qt::white));

    poser(dossier + QStringLiteral("Etau.sch"),
          "[EXERCICE]\r\nNom=Etau\r\nExo1=1\r\nExo2=1\r\nExo3=1\r\nExo4=1\r\nExo5=1\r\nValidite=1\r\n");
    const QString meca = dossier + QStringLiteral("Etau/");
    QByteArray condition = "[NOMBRE DE CLASSES D EQUIVALENCE]\r\nCombien=4\r\n[IMPRIMER]\r\nVisible=1\r\n";
    poser(meca + QStringLiteral("graphe_des_liaisons/condition.inf"), condition);
    for (int i = 1; i <= 9; ++i)
        poserImage(meca + QStringLiteral("graphe_des_liaisons/%1.bmp").arg(i),
                   uni(40 + 3 * i, 30, QColor(200, 200, 200)));
    poser(meca + QStringLiteral("schema_cinematique/condition.inf"),
          "[IMPRIMER]\r\nVisible=1\r\n[TRAME]\r\nType=1\r\nTransparence=-60\r\nce1=$008BC0F5\r\n"
          "ce2=$008BF58B\r\nce3=$00F5C08B\r\nce4=$00F58BF5\r\n");
    for (const char *exercice : {"schema_cinematique", "coloriage_p", "coloriage_ce", "presentation"}) {
        const QString ex = meca + QLatin1String(exercice) + QLatin1Char('/');
        poserImage(ex + QStringLiteral("plan.bmp"), dessin(64, 48));
        poserImage(ex + QStringLiteral("trame.bmp"), bandes(64, 48, CouleursCle));
    }
    for (const char *exercice : {"coloriage_p", "coloriage_ce", "presentation"}) {
        poser(meca + QLatin1String(exercice) + QStringLiteral("/condition.inf"), "");
        poser(meca + QLatin1String(exercice) + QStringLiteral("/solution.inf"), "");
    }
    poser(meca + QStringLiteral("presentation/nomenclature.inf"), "");
    poser(meca + QStringLiteral("presentation/explication.htm"), "<html><body>Etau</body></html>");
    return dossier;
}

QString programmeJointara()
{
    static QString dossier;
    if (!dossier.isEmpty())
        return dossier;
    dossier = dossierTravail() + QStringLiteral("Jointara/");
    const QString r = dossier + QStringLiteral("ressource/");
    for (const char *vue : {"-3d1", "-2d1", "-2d2", "-2d3"})
        poserImage(r + QStringLiteral("pivot") + QLatin1String(vue) + QStringLiteral(".bmp"), dessin(40, 40));
    for (int rep = 1; rep <= 6; ++rep) {
        poserImage(r + QStringLiteral("repere3d%11.bmp").arg(rep), uni(20, 20, Qt::white));
        for (int v = 1; v <= 3; ++v)
            poserImage(r + QStringLiteral("repere2d%1%2.bmp").arg(rep).arg(v), uni(20, 20, Qt::white));
    }
    poser(r + QStringLiteral("liaisons.ini"), "");
    return dossier;
}

void echec(const char *quoi)
{
    std::fprintf(stderr, "fuzz: property broken: %s\n", quoi);
    std::abort();
}

} // namespace fuzz
