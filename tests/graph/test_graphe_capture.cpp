// The graph of the shipped vice as a pupil builds it, photographed: the
// window with its links, the hyperstatism message, and the diagram window it
// is handed to. The pictures go into the build folder to be looked at.

#include "OutilsFenetre.h"

#include "diagram/SchemaCinematique.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>

using namespace fixture;
using namespace outils;

class TestGrapheCapture : public QObject
{
    Q_OBJECT
    QTemporaryDir maison;

    static QString prog() { return QStringLiteral(KINOVEL_DIR "/"); }
    static QString sortie(const QString &nom) { return QStringLiteral(CAPTURES_DIR "/") + nom; }

    // Drags a class picture so that its top-left corner lands at `vers`.
    static void glisser(TImage *image, QPoint vers)
    {
        const QPoint prise(40, 40);
        QTest::mousePress(image, Qt::LeftButton, {}, prise);
        QTest::mouseMove(image, prise + vers - image->pos());
        QTest::mouseRelease(image, Qt::LeftButton, {}, prise);
        QCOMPARE(image->pos(), vers);
    }

private slots:
    void initTestCase()
    {
        isolerDossiersUtilisateur(maison.path());
        if (!QFileInfo::exists(prog() + QStringLiteral("Etau.sch")))
            QSKIP("the shipped content is not built");
    }
    void etau();
    void sansMecanisme();
    void editionSurLEcran();
};

void TestGrapheCapture::etau()
{
    auto f = std::make_unique<TFormGrapheDesLiaisons>(nullptr, prog());
    FormGrapheDesLiaisons = f.get();
    f->resize(1280, 1000);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    {
        DialoguesScript script;
        f->OuvrirSCH(prog() + QStringLiteral("Etau.sch"));
        QVERIFY2(script.Journal().isEmpty(), qPrintable(script.Textes().join(QLatin1Char('|'))));
    }
    QCOMPARE(f->NbrCe, 4);

    // Colours, then the pictures placed as the pupil would.
    colorer(*f, 1, clBlue);
    colorer(*f, 2, clRed);
    colorer(*f, 3, clGreen);
    colorer(*f, 4, clFuchsia);
    glisser(f->TabCe[1].Image, QPoint(24, 24));
    glisser(f->TabCe[2].Image, QPoint(560, 24));
    glisser(f->TabCe[3].Image, QPoint(292, 300));
    glisser(f->TabCe[4].Image, QPoint(292, 580));

    // The joints of the vice, each in the "Face" view: body and moving jaw a
    // slide, body and screw a helical joint, jaw and screw a pivot, screw and
    // lever a sliding pivot turned a quarter.
    creerLiaison(*f, 2, 1, 2, 1);
    creerLiaison(*f, 3, 1, 3, 1);
    creerLiaison(*f, 3, 2, 1, 1);
    creerLiaison(*f, 4, 3, 4, 1);
    f->BoutonEditer->click();
    cliquer(f->TabLiaison[4].Image);
    f->TrackBarInclineaison->setValue(90);
    f->BoutonFermer->click();
    f->BoutonBati->click();
    cliquer(f->TabCe[1].Image);
    QCOMPARE(f->NbrLiaison, 4);
    QCOMPARE(etat(*f), QStringLiteral("repos"));

    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(f->TabCe[3].Image, &entree);
    QVERIFY(f->grab().save(sortie(QStringLiteral("graphe_etau.png"))));
    QEvent sortieSouris(QEvent::Leave);
    QApplication::sendEvent(f->TabCe[3].Image, &sortieSouris);

    // An edited joint: the panel with its types and views.
    f->BoutonEditer->click();
    cliquer(f->TabLiaison[2].Image);
    QVERIFY(f->grab().save(sortie(QStringLiteral("graphe_etau_edition.png"))));
    f->BoutonFermer->click();

    // The hyperstatism, its message shown by the real message box.
    QString resultat;
    {
        DialoguesScript script;
        script.Annuler();
        script.Annuler();
        f->BoutonHyperstatisme->click();
        resultat = script.Dernier().texte;
    }
    QVERIFY2(resultat.startsWith(QStringLiteral("Hyperstatisme plane :")), qPrintable(resultat));
    bool photographie = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *boite = QApplication::activeModalWidget();
        QVERIFY(boite);
        photographie = boite->grab().save(sortie(QStringLiteral("graphe_etau_hyperstatisme.png")));
        if (auto *m = qobject_cast<QMessageBox *>(boite))
            m->accept();
        else
            boite->close();
    });
    ShowMessage(resultat);
    QVERIFY(photographie);

    // Saved, reopened in another window: the same graph.
    const QString fichier = maison.path() + QStringLiteral("/Documents/etau.gdl");
    f->Enregistrer(fichier);
    auto g = std::make_unique<TFormGrapheDesLiaisons>(nullptr, prog());
    g->OuvrirGDL(fichier);
    QCOMPARE(g->NbrLiaison, 4);
    QCOMPARE(g->TabLiaison[4].Inclineaison, 90);
    QCOMPARE(g->TabCe[4].Image->pos(), QPoint(292, 580));
    g.reset();

    // Handed to the diagram editor, which shows it.
    bool schemaVu = false;
    QTimer::singleShot(0, this, [&] {
        QVERIFY(FormSchemaCinematique);
        FormSchemaCinematique->resize(1280, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(FormSchemaCinematique));
        QCOMPARE(FormSchemaCinematique->NombreLiaisons(), 4);
        schemaVu = FormSchemaCinematique->grab().save(sortie(QStringLiteral("graphe_etau_schema.png")));
        FormSchemaCinematique->MenuFermerClick();
    });
    {
        DialoguesScript script;
        f->MenuSchemaClick();
        QVERIFY2(script.Journal().isEmpty(), qPrintable(script.Textes().join(QLatin1Char('|'))));
    }
    QVERIFY(schemaVu);
    QVERIFY(!QFileInfo::exists(prog() + QStringLiteral("Etau/graphe_des_liaisons/sauvegarde automatique.gdl")));
}

void TestGrapheCapture::sansMecanisme()
{
    // Nine classes in one row, one joint between the ends.
    auto f = std::make_unique<TFormGrapheDesLiaisons>(nullptr, prog());
    FormGrapheDesLiaisons = f.get();
    f->resize(1280, 1000);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    {
        DialoguesScript script;
        script.Texte(QStringLiteral("9"));
        f->MenuNouveauClick();
        QVERIFY(script.ReponsesRestantes() == 0);
    }
    QCOMPARE(f->NbrCe, 9);
    colorerTout(*f);
    creerLiaison(*f, 1, 9, 6, 0);
    QVERIFY(f->grab().save(sortie(QStringLiteral("graphe_sans_mecanisme.png"))));
}

void TestGrapheCapture::editionSurLEcran()
{
    // Maximised on the screen it runs on (run under Xvfb at 1280 x 720 or
    // 1024 x 600 to see a small laptop or a projector), a joint being edited:
    // the panel as it shows, then scrolled down to "Fermer".
    auto f = std::make_unique<TFormGrapheDesLiaisons>(nullptr, prog());
    FormGrapheDesLiaisons = f.get();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    {
        DialoguesScript script;
        f->OuvrirSCH(prog() + QStringLiteral("Etau.sch"));
    }
    colorerTout(*f);
    creerLiaison(*f, 2, 1, 2, 1);
    f->BoutonEditer->click();
    cliquer(f->TabLiaison[1].Image);
    QCoreApplication::processEvents();
    const QSize ecran = f->screen()->size();
    const QString nom = QStringLiteral("graphe_edition_%1x%2").arg(ecran.width()).arg(ecran.height());
    QVERIFY(f->grab().save(sortie(nom + QStringLiteral(".png"))));
    f->DefilementPanel->ensureWidgetVisible(f->BoutonFermer);
    QCoreApplication::processEvents();
    QVERIFY(f->grab().save(sortie(nom + QStringLiteral("_defile.png"))));
    f->BoutonFermer->click();
}

QTEST_MAIN(TestGrapheCapture)
#include "test_graphe_capture.moc"
