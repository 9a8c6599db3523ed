#include "GrapheFichier.h"
#include <QTest>

class TestGrapheFichier : public QObject
{
    Q_OBJECT
private slots:
    void sections_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("ce");
        QTest::addColumn<QString>("liaison");
        QTest::newRow("1") << 1 << "Ce1" << "Liaison1";
        QTest::newRow("12") << 12 << "Ce12" << "Liaison12";
    }
    void sections()
    {
        QFETCH(int, numero);
        QTEST(SectionCe(numero), "ce");
        QTEST(SectionLiaison(numero), "liaison");
    }

    void mecanisme_du_dossier_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("mecanisme");
        QTest::newRow("exercice") << "/opt/kinovel/Etau/graphe_des_liaisons/" << "Etau";
        QTest::newRow("sans mécanisme, séparateur doublé")
            << "/opt/kinovel//sansmecanisme/graphe_des_liaisons/" << "sansmecanisme";
        QTest::newRow("sans séparateur final") << "/opt/kinovel/Etau/graphe_des_liaisons" << "Etau";
        QTest::newRow("barres inverses") << "C:\\kinovel\\Etau\\graphe_des_liaisons\\" << "Etau";
        QTest::newRow("vide") << "" << "";
        QTest::newRow("à la racine") << "/graphe_des_liaisons/" << "";
    }
    void mecanisme_du_dossier()
    {
        QFETCH(QString, dossier);
        QTEST(MecanismeDepuisDossierExercice(dossier), "mecanisme");
    }

    void limites_des_comptes_data()
    {
        QTest::addColumn<int>("valeur");
        QTest::addColumn<bool>("ce");
        QTest::addColumn<bool>("liaison");
        QTest::newRow("-1") << -1 << false << false;
        QTest::newRow("0") << 0 << true << true;
        QTest::newRow("9") << 9 << true << true;
        QTest::newRow("10") << 10 << false << true;
        QTest::newRow("20") << 20 << false << true;
        QTest::newRow("21") << 21 << false << false;
    }
    void limites_des_comptes()
    {
        QFETCH(int, valeur);
        QTEST(NbrCeDansLesLimites(valeur), "ce");
        QTEST(NbrLiaisonDansLesLimites(valeur), "liaison");
    }

    void limites_d_une_liaison_data()
    {
        QTest::addColumn<int>("ce1");
        QTest::addColumn<int>("ce2");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("vue");
        QTest::addColumn<int>("ceMax");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("ordinaire") << 1 << 2 << 1 << 1 << 3 << true;
        QTest::newRow("tout à zéro") << 0 << 0 << 0 << 0 << 0 << true;
        QTest::newRow("bornes hautes") << 9 << 9 << 11 << 3 << 9 << true;
        QTest::newRow("Ce1 au-delà") << 4 << 1 << 1 << 1 << 3 << false;
        QTest::newRow("Ce2 au-delà") << 1 << 10 << 1 << 1 << 9 << false;
        QTest::newRow("Ce1 négatif") << -1 << 1 << 1 << 1 << 9 << false;
        QTest::newRow("type 12") << 1 << 2 << 12 << 1 << 9 << false;
        QTest::newRow("type négatif") << 1 << 2 << -1 << 1 << 9 << false;
        QTest::newRow("vue 4") << 1 << 2 << 1 << 4 << 9 << false;
        QTest::newRow("vue négative") << 1 << 2 << 1 << -1 << 9 << false;
    }
    void limites_d_une_liaison()
    {
        QFETCH(int, ce1);
        QFETCH(int, ce2);
        QFETCH(int, type);
        QFETCH(int, vue);
        QFETCH(int, ceMax);
        LiaisonFichier l;
        l.Ce1 = ce1;
        l.Ce2 = ce2;
        l.Liaison3D = type;
        l.Liaison2D = vue;
        l.Inclineaison = -45;
        QTEST(LiaisonDansLesLimites(l, ceMax), "accepte");
    }

    void mecanisme_valide_data()
    {
        QTest::addColumn<QString>("mecanisme");
        QTest::addColumn<bool>("valide");
        QTest::newRow("nom") << "Etau" << true;
        QTest::newRow("vide") << "" << true;
        QTest::newRow("avec espace et point") << "Etau v2.1" << true;
        QTest::newRow("barre") << "../Etau" << false;
        QTest::newRow("barre seule") << "/" << false;
        QTest::newRow("barre inverse") << "..\\Etau" << false;
        QTest::newRow("chemin absolu") << "/etc" << false;
        QTest::newRow("point point") << ".." << false;
        QTest::newRow("point") << "." << false;
        QTest::newRow("trois points") << "..." << true;
    }
    void mecanisme_valide()
    {
        QFETCH(QString, mecanisme);
        QTEST(MecanismeValide(mecanisme), "valide");
    }

    void message_de_refus()
    {
        QCOMPARE(MessageGrapheRefuse(),
                 QStringLiteral("Ce graphe des liaisons ne peut pas être ouvert.\r\r"
                                "Le fichier est endommagé ou dépasse les limites du logiciel "
                                "(9 classes d'équivalence et 20 liaisons au plus)."));
    }
};

QTEST_APPLESS_MAIN(TestGrapheFichier)
#include "test_graphe_fichier.moc"
