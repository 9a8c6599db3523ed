// The vice's descriptor and exercise folders: condition files, solutions,
// nomenclature and the correct graph, all taken from the one description.

#include "EtauContenu.h"

#include "Documents.h"
#include "Ecriture.h"
#include "Etau.h"
#include "Liaisons.h"

namespace etau {

namespace {

void ecrireDescripteur(const QString &chemin)
{
    FichierIni sch;
    sch.ecrire(QStringLiteral("EXERCICE"), QStringLiteral("Nom"), QStringLiteral("Étau de serrage"));
    for (int i = 1; i <= 5; ++i)
        sch.ecrire(QStringLiteral("EXERCICE"), QStringLiteral("Exo%1").arg(i), 1);
    sch.ecrire(QStringLiteral("EXERCICE"), QStringLiteral("Validite"), 1);
    sch.ecrire(QStringLiteral("MENU"), QStringLiteral("Difficulte"), 1);
    sch.enregistrer(chemin);
}

void ecrirePresentation(const QString &dossier)
{
    FichierIni condition, nomenclature;
    condition.ecrire(QStringLiteral("NOMBRE DE PIECES"), QStringLiteral("Combien"), int(pieces().size()));
    for (int i = 0; i < pieces().size(); ++i) {
        const Piece &p = pieces()[i];
        condition.ecrire(QStringLiteral("COULEUR"), QStringLiteral("Piece%1").arg(i + 1), texteCouleur(clePiece(i)));
        const QString section = QStringLiteral("PIECE%1").arg(i + 1);
        nomenclature.ecrire(section, QStringLiteral("Repere"), QString::number(p.numero));
        nomenclature.ecrire(section, QStringLiteral("Nombre"), QString::number(p.nombre));
        nomenclature.ecrire(section, QStringLiteral("Designation"), p.designation);
        nomenclature.ecrire(section, QStringLiteral("Matiere"), p.matiere);
        nomenclature.ecrire(section, QStringLiteral("Observation"), p.observation);
    }
    condition.ecrire(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), 1);
    condition.enregistrer(dossier + QStringLiteral("condition.inf"));
    nomenclature.enregistrer(dossier + QStringLiteral("nomenclature.inf"));
    enregistrerBmp(tramePieces(), dossier + QStringLiteral("trame.bmp"));
    enregistrerBmp(plan(), dossier + QStringLiteral("plan.bmp"));
    ecrireExplication(dossier);
    ecrirePlanPdf(dossier + QStringLiteral("plan.pdf"), true);
}

// mode "p": one pattern per part; "ce": one per equivalence class.
void ecrireColoriage(const QString &dossier, bool parPiece)
{
    const Decoupage &d = decoupage();
    const int nbCouleurs = int(parPiece ? pieces().size() : classes().size());
    FichierIni condition, solution;
    condition.ecrire(QStringLiteral("NOMBRE DE ZONES"), QStringLiteral("Combien"), int(d.zones.size()));
    condition.ecrire(QStringLiteral("NOMBRE DE COULEURS"), QStringLiteral("Combien"), nbCouleurs);
    for (int z = 0; z < d.zones.size(); ++z)
        condition.ecrire(QStringLiteral("COULEUR"), QStringLiteral("Zone%1").arg(z + 1), texteCouleur(d.zones[z].cle));
    condition.ecrire(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), 1);
    condition.ecrire(QStringLiteral("MENU AIDE"), QStringLiteral("Adresse"), QStringLiteral("aide.htm"));
    condition.ecrire(QStringLiteral("MENU AIDE"), QStringLiteral("Erreur"), 2);
    for (int h = 0; h < nbCouleurs; ++h) {
        QString motif;
        for (const Zone &z : d.zones) {
            const Forme &f = formes()[z.forme];
            motif += (parPiece ? f.piece : f.classe) == h ? QLatin1Char('1') : QLatin1Char('0');
        }
        solution.ecrire(QStringLiteral("SOLUTIONS"), QStringLiteral("Solution%1").arg(h + 1), motif);
    }
    condition.enregistrer(dossier + QStringLiteral("condition.inf"));
    solution.enregistrer(dossier + QStringLiteral("solution.inf"));
    enregistrerBmp(trameZones(), dossier + QStringLiteral("trame.bmp"));
    enregistrerBmp(plan(), dossier + QStringLiteral("plan.bmp"));
    ecrirePlanPdf(dossier + QStringLiteral("plan.pdf"), false);
    ecrireAideColoriage(dossier + QStringLiteral("aide/aide.htm"), parPiece);
}

void ecrireGraphe(const QString &dossier)
{
    FichierIni condition;
    condition.ecrire(QStringLiteral("NOMBRE DE CLASSES D EQUIVALENCE"), QStringLiteral("Combien"), int(classes().size()));
    for (int i = 0; i < classes().size(); ++i) {
        condition.ecrire(QStringLiteral("INFORMATION"), QStringLiteral("ce%1").arg(i + 1), classes()[i].information);
        enregistrerBmp(dessinClasse(i), dossier + QStringLiteral("%1.bmp").arg(i + 1));
    }
    condition.ecrire(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), 1);
    condition.enregistrer(dossier + QStringLiteral("condition.inf"));
    ecrirePlanPdf(dossier + QStringLiteral("plan.pdf"), false);
}

QString nomCouleurGraphe(const QColor &c)
{
    // Written as the graph window writes a colour: its name when it has one.
    static const struct { QRgb rgb; const char *nom; } noms[] = {
        {qRgb(0, 0, 0), "clBlack"}, {qRgb(255, 0, 0), "clRed"}, {qRgb(0, 128, 0), "clGreen"},
        {qRgb(0, 0, 255), "clBlue"}, {qRgb(255, 0, 255), "clFuchsia"}, {qRgb(255, 255, 255), "clWhite"},
    };
    for (const auto &n : noms)
        if (n.rgb == c.rgb()) return QString::fromLatin1(n.nom);
    return texteCouleur(c);
}

// Where the correct graph puts the class pictures: the bâti and the mobile jaw
// side by side, the screw below between them, the handle right of the screw;
// room is left between them for the joint symbols at the middle of the links.
QList<QPoint> positionsGraphe()
{
    QList<QSize> t;
    for (int i = 0; i < classes().size(); ++i) t.append(dessinClasse(i).size());
    if (t.size() != 4)
        throw ErreurGeneration(QStringLiteral("La disposition du graphe corrigé attend quatre classes"));
    const int ecart = 110;
    const QPoint bati(16, 16);
    const QPoint mors(bati.x() + t[0].width() + 2 * ecart, 16);
    const int basHaut = 16 + qMax(t[0].height(), t[1].height());
    const QPoint vis((bati.x() + mors.x() + t[1].width()) / 2 - t[2].width() / 2, basHaut + ecart);
    const QPoint levier(vis.x() + t[2].width() + ecart, vis.y() + t[2].height() / 2 - t[3].height() / 2);
    return {bati, mors, vis, QPoint(levier.x(), qMax(16, levier.y()))};
}

void ecrireSchema(const QString &dossier)
{
    FichierIni condition;
    condition.ecrire(QStringLiteral("IMPRIMER"), QStringLiteral("Visible"), 1);
    condition.ecrire(QStringLiteral("TRAME"), QStringLiteral("Type"), 1);
    condition.ecrire(QStringLiteral("TRAME"), QStringLiteral("Transparence"), -60);
    for (int i = 0; i < classes().size(); ++i)
        condition.ecrire(QStringLiteral("TRAME"), QStringLiteral("ce%1").arg(i + 1), texteCouleur(cleClasse(i)));
    condition.enregistrer(dossier + QStringLiteral("condition.inf"));
    enregistrerBmp(trameClasses(), dossier + QStringLiteral("trame.bmp"));
    enregistrerBmp(plan(), dossier + QStringLiteral("plan.bmp"));
    ecrirePlanPdf(dossier + QStringLiteral("plan.pdf"), false);

    FichierIni gdl;
    const QString m = QStringLiteral("MECANISME");
    gdl.ecrire(m, QStringLiteral("Mecanisme"), QStringLiteral("Etau"));
    gdl.ecrire(m, QStringLiteral("NbrCe"), int(classes().size()));
    gdl.ecrire(m, QStringLiteral("NbrLiaison"), int(liaisons().size()));
    const QList<QPoint> positions = positionsGraphe();
    for (int i = 0; i < classes().size(); ++i) {
        const Classe &c = classes()[i];
        const QString s = QStringLiteral("Ce%1").arg(i + 1);
        gdl.ecrire(s, QStringLiteral("Couleur"), nomCouleurGraphe(c.couleurGraphe));
        gdl.ecrire(s, QStringLiteral("Bati"), i == 0 ? 1 : 0);
        gdl.ecrire(s, QStringLiteral("Left"), positions[i].x());
        gdl.ecrire(s, QStringLiteral("Top"), positions[i].y());
        gdl.ecrire(s, QStringLiteral("Information"), c.information);
    }
    for (int j = 0; j < liaisons().size(); ++j) {
        const Liaison &l = liaisons()[j];
        if (l.vue < 1 || l.vue > 3 || l.type < 1 || l.type > 11)
            throw ErreurGeneration(QStringLiteral("Liaison %1 du graphe corrigé incomplète").arg(j + 1));
        const QString s = QStringLiteral("Liaison%1").arg(j + 1);
        gdl.ecrire(s, QStringLiteral("Ce1"), l.ce1);
        gdl.ecrire(s, QStringLiteral("Ce2"), l.ce2);
        gdl.ecrire(s, QStringLiteral("Liaison3D"), l.type);
        gdl.ecrire(s, QStringLiteral("Liaison2D"), l.vue);
        gdl.ecrire(s, QStringLiteral("Inclineaison"), l.rotation);
    }
    gdl.enregistrer(dossier + QStringLiteral("correction.gdl"));
}

} // namespace

void ecrireMecanisme(const QString &dossierInstallation)
{
    const QString racine = dossierInstallation + QStringLiteral("/Etau/");
    ecrireDescripteur(dossierInstallation + QStringLiteral("/Etau.sch"));
    ecrirePresentation(racine + QStringLiteral("presentation/"));
    ecrireColoriage(racine + QStringLiteral("coloriage_p/"), true);
    ecrireColoriage(racine + QStringLiteral("coloriage_ce/"), false);
    ecrireGraphe(racine + QStringLiteral("graphe_des_liaisons/"));
    ecrireSchema(racine + QStringLiteral("schema_cinematique/"));
}

} // namespace etau
