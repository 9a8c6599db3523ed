// The pattern by which the main window opens an exercise window.
#include "app/OuvertureExercice.h"
#include "platform/ErreurPlateforme.h"

#include <QDialog>
#include <QPointer>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace {

struct Observation
{
    QString cheminRecu;
    bool montre = false;
    bool modal = false;
    bool referenceMontree = false; // the program-wide reference pointed at the window shown
    int detruites = 0;
};

Observation *observation = nullptr;

// An exercise window as the editors build theirs: an owner, an opening on a
// descriptor that may meet a platform error; it closes itself once shown, as the
// pupil would.
template <class Base>
class FormFactice : public Base
{
public:
    explicit FormFactice(QWidget *owner) : Base(owner) { this->setWindowFlag(Qt::Window); }
    ~FormFactice() override { ++observation->detruites; }

    void Ouvrir(const QString &chemin, bool erreur)
    {
        observation->cheminRecu = chemin;
        if (erreur)
            throw ErreurPlateforme(QStringLiteral("Impossible de lire l'image"));
    }

    static FormFactice *Reference;

protected:
    void showEvent(QShowEvent *e) override
    {
        Base::showEvent(e);
        observation->montre = true;
        // Modal over its owner only, so that the Loupe beside it takes clicks.
        observation->modal = this->windowModality() == Qt::WindowModal;
        observation->referenceMontree = Reference == this;
        QMetaObject::invokeMethod(
            this, [this] { this->close(); }, Qt::QueuedConnection);
    }
};

template <class Base>
FormFactice<Base> *FormFactice<Base>::Reference = nullptr;

using DialogueFactice = FormFactice<QDialog>;
using FenetreFactice = FormFactice<QWidget>;

template <class TForm>
void ouvrir(QWidget *proprietaire, bool erreur, Observation &o, QPointer<QWidget> &restee)
{
    observation = &o;
    TForm::Reference = nullptr;
    try {
        OuvrirExercice(TForm::Reference, proprietaire,
                       [&](TForm &f) { f.Ouvrir(QStringLiteral("/prog/Etau.sch"), erreur); });
    } catch (const ErreurPlateforme &) {
        restee = TForm::Reference;
        throw;
    }
    restee = TForm::Reference;
}

} // namespace

class TestOuvertureExercice : public QObject
{
    Q_OBJECT

private slots:
    void ouverture_data()
    {
        QTest::addColumn<bool>("dialogue");
        QTest::newRow("dialogue") << true;
        QTest::newRow("fenetre") << false;
    }

    void ouverture()
    {
        QFETCH(bool, dialogue);
        // The observation outlives the main window, whose windows count into
        // it as they are destroyed.
        Observation o;
        QWidget principale;
        QPointer<QWidget> restee;
        if (dialogue)
            ouvrir<DialogueFactice>(&principale, false, o, restee);
        else
            ouvrir<FenetreFactice>(&principale, false, o, restee);
        QCOMPARE(o.cheminRecu, QStringLiteral("/prog/Etau.sch"));
        QVERIFY(o.montre);
        QVERIFY(o.modal);
        QVERIFY(o.referenceMontree);
        // Destroyed once closed, and the reference no longer points at it.
        QCOMPARE(o.detruites, 1);
        QVERIFY(restee.isNull());
        QVERIFY(principale.findChildren<QWidget *>().isEmpty());
    }

    void erreurDeLaPlateforme_data() { ouverture_data(); }

    void erreurDeLaPlateforme()
    {
        QFETCH(bool, dialogue);
        // The observation outlives the main window, whose windows count into
        // it as they are destroyed.
        Observation o;
        QWidget principale;
        QPointer<QWidget> restee;
        bool leve = false;
        try {
            if (dialogue)
                ouvrir<DialogueFactice>(&principale, true, o, restee);
            else
                ouvrir<FenetreFactice>(&principale, true, o, restee);
        } catch (const ErreurPlateforme &e) {
            leve = e.message() == QStringLiteral("Impossible de lire l'image");
        }
        // The error goes on to the application's handler; the window stays hidden,
        // owned by the main window, and the reference keeps pointing at it.
        QVERIFY(leve);
        QVERIFY(!o.montre);
        QCOMPARE(o.detruites, 0);
        QVERIFY(!restee.isNull());
        QVERIFY(!restee->isVisible());
        QCOMPARE(restee->parentWidget(), &principale);
    }

    void reduiteResteOuverte()
    {
        // The pupil minimises the exercise window: the window system hides it, yet it
        // stays open (and alive) until it is closed.
        QWidget principale;
        auto *fenetre = new QWidget(&principale, Qt::Window);
        const QPointer<QWidget> garde(fenetre);
        bool ouverteApresReduction = false;
        QMetaObject::invokeMethod(
            fenetre,
            [&] {
                QHideEvent reduction;
                QSpontaneKeyEvent::setSpontaneous(&reduction);
                // As the window system delivers it (sendEvent would clear the flag).
                QCoreApplication::instance()->notify(fenetre, &reduction);
                QMetaObject::invokeMethod(
                    fenetre,
                    [&] {
                        ouverteApresReduction = !garde.isNull();
                        fenetre->close();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        AfficherModal(fenetre);
        QVERIFY(ouverteApresReduction);
        QVERIFY(!garde.isNull());
        QVERIFY(!garde->isVisible());
        delete garde.data();
    }
};

QTEST_MAIN(TestOuvertureExercice)
#include "test_ouverture_exercice.moc"
