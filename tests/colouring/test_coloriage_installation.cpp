// The colouring exercises of every mechanism of the installation are played to
// the end through the window's own routines: every zone of every solution is
// painted with its item, and the check says "Le coloriage est juste.". So the
// shipped content is solvable. Exchanging two classes is still right; exchanging
// two parts is not.
//
// Run under a real X display with the argument "captures", it photographs the
// mode question, a half-coloured drawing with the hover and the Loupe, a
// notification after a check and the final one into the build folder.

#include "FixtureColoriage.h"

#include "colouring/BilanColoriage.h"
#include "colouring/ModesColoriage.h"
#include "platform/AlerteBureau.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace fixture;

namespace {

QString installation()
{
    return QStringLiteral(KINOVEL_DIR "/");
}

struct Jeu
{
    QString sch;
    QString mode;
};

// Every descriptor of the installation with every colouring exercise it allows.
QList<Jeu> jeux()
{
    QList<Jeu> liste;
    const QStringList fichiers = QDir(installation()).entryList({QStringLiteral("*.sch")}, QDir::Files, QDir::Name);
    for (const QString &f : fichiers) {
        const IniFile descripteur(installation() + f);
        if (descripteur.ReadBool(QStringLiteral("EXERCICE"), QStringLiteral("Exo2"), false))
            liste.append({installation() + f, QStringLiteral("p")});
        if (descripteur.ReadBool(QStringLiteral("EXERCICE"), QStringLiteral("Exo3"), false))
            liste.append({installation() + f, QStringLiteral("ce")});
    }
    return liste;
}

// A distinct colour for item h, neither white nor black: hues around the circle.
TColor couleurItem(int h)
{
    const QColor c = QColor::fromHsv((h * 47) % 360, 110 + (h * 53) % 120, 255 - (h / 8) % 4 * 20);
    return depuisQColor(c);
}

// A pixel of every zone, found in the key picture.
QHash<int, QPoint> pointsDesZones(const TFormColoriage &f)
{
    QHash<TColor, int> zoneDeCle;
    for (int z = f.NombreZones(); z >= 1; --z)
        zoneDeCle.insert(f.CouleurDeZone(z), z);
    QHash<int, QPoint> points;
    const QImage &cle = f.ImageTrame->Picture();
    for (int y = 0; y < cle.height(); ++y)
        for (int x = 0; x < cle.width(); ++x) {
            const auto trouve = zoneDeCle.constFind(PixelCle(cle, x, y));
            if (trouve != zoneDeCle.constEnd() && !points.contains(*trouve))
                points.insert(*trouve, QPoint(x, y));
        }
    return points;
}

// Paints the zones of solution `s` with item h.
void peindreSolution(Fenetre &f, DialoguesScript &script, const QHash<int, QPoint> &points, int h, int s)
{
    const QString solution = f->SolutionDe(s);
    QCOMPARE(solution.size(), f->NombreZones());
    if (f->CouleurListBox->GetCouleur(h) == clWhite)
        f.Choisir(script, h, couleurItem(h));
    else
        f.Selectionner(h);
    for (int z = 1; z <= solution.size(); ++z)
        if (solution[z - 1] == QLatin1Char('1')) {
            QVERIFY2(points.contains(z), qPrintable(QStringLiteral("zone %1 n'est pas dans la trame").arg(z)));
            f.Cliquer(points[z]);
            QVERIFY(f->Affecte(h, z));
        }
}

} // namespace

class TestColoriageInstallation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFileInfo::exists(installation() + "Etau.sch"))
            QSKIP("the installation's content is not built");
        m_maison.reset(new QTemporaryDir);
        isolerDossiersUtilisateur(m_maison->path());
    }

    void jouer_jusqu_au_bout_data()
    {
        QTest::addColumn<QString>("sch");
        QTest::addColumn<QString>("mode");
        for (const Jeu &j : jeux())
            QTest::newRow(qPrintable(QFileInfo(j.sch).completeBaseName() + " " + j.mode)) << j.sch << j.mode;
    }
    void jouer_jusqu_au_bout()
    {
        QFETCH(QString, sch);
        QFETCH(QString, mode);
        Fenetre f(installation());
        f.Montrer();
        DialoguesScript script;
        f->Ouvrir(sch, mode);
        QCOMPARE(script.Textes(), QStringList());
        QVERIFY(f->NombreCouleurs() >= 1);
        const QHash<int, QPoint> points = pointsDesZones(*f);
        for (int h = 1; h <= f->NombreCouleurs(); ++h)
            peindreSolution(f, script, points, h, h);
        // Every zone is held by a part or class: the drawing is wholly coloured.
        for (int z = 1; z <= f->NombreZones(); ++z)
            QVERIFY2(!f->Affecte(0, z), qPrintable(QStringLiteral("zone %1 dans aucune solution").arg(z)));
        f->MenuVerification->trigger();
        TAlerteBureau *a = f.DerniereAlerte();
        QVERIFY(a);
        QCOMPARE(a->HeaderText, QStringLiteral("Tentative de validation : 1"));
        QCOMPARE(a->MessageText, QStringLiteral("Le coloriage est juste.\r\rL'exercice est fini."));
        QVERIFY(!FormZoom->isVisible());
        QCOMPARE(script.Textes().filter(QStringLiteral("Cette couleur")), QStringList());
    }

    void echange_de_deux_items_data() { jouer_jusqu_au_bout_data(); }
    void echange_de_deux_items()
    {
        QFETCH(QString, sch);
        QFETCH(QString, mode);
        Fenetre f(installation());
        f.Montrer();
        DialoguesScript script;
        f->Ouvrir(sch, mode);
        if (f->NombreCouleurs() < 2 || f->SolutionDe(1) == f->SolutionDe(2))
            QSKIP("fewer than two distinct parts or classes");
        const QHash<int, QPoint> points = pointsDesZones(*f);
        peindreSolution(f, script, points, 1, 2);
        peindreSolution(f, script, points, 2, 1);
        for (int h = 3; h <= f->NombreCouleurs(); ++h)
            peindreSolution(f, script, points, h, h);
        f->MenuVerification->trigger();
        const QString message = f.DerniereAlerte()->MessageText;
        if (mode == "ce") {
            QCOMPARE(message, QStringLiteral("Le coloriage est juste.\r\rL'exercice est fini."));
        } else {
            QVERIFY(f->CouleurListBox->GetActif(1) && f->CouleurListBox->GetActif(2));
            QStringList autres;
            for (int h = 3; h <= f->NombreCouleurs(); ++h)
                autres.append(QString::number(h));
            const QString trouvees = autres.isEmpty()     ? QStringLiteral("Aucune pièce n'a été trouvé.")
                                     : autres.size() == 1 ? "Pièce trouvée : " + autres.join('-')
                                                          : "Pièces trouvées : " + autres.join('-');
            QVERIFY2(message.startsWith(trouvees + "\r\rPar rapport à la dernière validation,\r"), qPrintable(message));
            QVERIFY(FormZoom->isVisible());
        }
    }

    // Every report a check of the exercise can give with all but one part or
    // class found, by this check (the longest: two lists of n - 1 numbers), stands
    // inside the 300 × 100 alert with its margins.
    void rapport_le_plus_long_data() { jouer_jusqu_au_bout_data(); }
    void rapport_le_plus_long()
    {
        QFETCH(QString, sch);
        QFETCH(QString, mode);
        Fenetre f(installation());
        DialoguesScript script;
        f->Ouvrir(sch, mode);
        const ModeColoriage *m = ModeDeCode(mode);
        QVERIFY(m);
        const int n = f->NombreCouleurs();
        for (int manquant = 1; manquant <= n; ++manquant) {
            std::vector<int> trouves;
            for (int h = 1; h <= n; ++h)
                if (h != manquant)
                    trouves.push_back(h);
            TAlerteBureau a;
            a.Location.Width = 300;
            a.Location.Height = 100;
            a.HeaderText = EnteteVerification(99);
            a.MessageText = MessageVerification(*m, trouves, trouves, false);
            a.Execute();
            const QRect zone = a.Message()->geometry();
            QVERIFY(a.rect().adjusted(4, 4, -4, -4).contains(zone));
            const QRect texte = a.Message()->fontMetrics().boundingRect(
                QRect(0, 0, zone.width(), 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, a.Message()->text());
            QVERIFY2(texte.width() <= zone.width() && texte.height() <= zone.height(),
                     qPrintable(QStringLiteral("%1 x %2 of %3 x %4: %5")
                                    .arg(texte.width())
                                    .arg(texte.height())
                                    .arg(zone.width())
                                    .arg(zone.height())
                                    .arg(a.Message()->text())));
        }
    }

    // Photographs of the whole screen, for a look by eye (needs a real display).
    void captures()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("photographs need a real X display");
        const QString dossier = QStringLiteral(CAPTURES_DIR "/");
        const auto photographier = [&dossier](const QString &nom) {
            QCoreApplication::processEvents();
            QTest::qWait(300);
            const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
            QVERIFY(ecran.save(dossier + nom));
        };

        // The mode question, as the real dialog shows it; answered by a click.
        QString mode;
        QTimer::singleShot(800, this, [&] {
            photographier(QStringLiteral("coloriage_question.png"));
            if (QWidget *question = QApplication::activeModalWidget())
                for (QPushButton *b : question->findChildren<QPushButton *>())
                    if (b->text() == QStringLiteral("Le décodage de plan"))
                        b->click();
        });
        mode = ChoixTypeExercice();
        QCOMPARE(mode, QStringLiteral("p"));

        Fenetre f(installation());
        f.Montrer();
        DialoguesScript script;
        f->Ouvrir(installation() + "Etau.sch", mode);
        const QHash<int, QPoint> points = pointsDesZones(*f);
        for (int h = 1; h <= f->NombreCouleurs() / 2; ++h)
            peindreSolution(f, script, points, h, h);
        // The pupil hovers a zone of the last part, still white.
        f->MenuPrevisualisation->trigger();
        const int survol = f->SolutionDe(f->NombreCouleurs() - 2).indexOf(QLatin1Char('1')) + 1;
        QTest::mouseMove(f->ImagePlan, points[survol]);
        QCursor::setPos(f->ImagePlan->mapToGlobal(points[survol]));
        QTRY_COMPARE(f->ImagePrevisualisation->Tag(), survol);
        photographier(QStringLiteral("coloriage_survol_loupe.png"));

        f->MenuVerification->trigger();
        QTRY_VERIFY(f.DerniereAlerte() && f.DerniereAlerte()->windowOpacity() > 0.99);
        photographier(QStringLiteral("coloriage_alerte.png"));

        for (int h = f->NombreCouleurs() / 2 + 1; h <= f->NombreCouleurs(); ++h)
            peindreSolution(f, script, points, h, h);
        f->MenuVerification->trigger();
        QTRY_VERIFY(f.DerniereAlerte()->windowOpacity() > 0.99);
        photographier(QStringLiteral("coloriage_fin.png"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_maison;
};

QTEST_MAIN(TestColoriageInstallation)
#include "test_coloriage_installation.moc"
