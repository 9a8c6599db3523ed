#include "Documents.h"

#include "DessinMecanisme.h"
#include "Ecriture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace mecanisme {

namespace {

QString echapper(const QString &texte)
{
    return texte.toHtmlEscaped();
}

// The parts list, each cell's text wrapped to its cell as the page's font
// measures it; a word wider than its cell, or a list taller than the page,
// stops the generation rather than print a clipped table.
void pageNomenclature(QPainter &p, const Description &d, const QRectF &cadre)
{
    const double colonnes[] = {0.08, 0.08, 0.28, 0.18, 0.38};
    const QString titres[] = {QStringLiteral("Rep."), QStringLiteral("Nb"), QStringLiteral("Désignation"),
                              QStringLiteral("Matière"), QStringLiteral("Observation")};
    constexpr double hauteurMin = 30, margeX = 5, margeY = 5;
    QFont f(QStringLiteral("DejaVu Sans"));
    p.setPen(QPen(Qt::black, 1));
    double y = cadre.top();
    auto ligne = [&](const QStringList &cases, bool gras) {
        f.setBold(gras);
        p.setFont(f);
        const QFontMetricsF mesure(f, p.device());
        QList<QRectF> textes;
        double hauteur = hauteurMin;
        double x = cadre.left();
        for (int c = 0; c < 5; ++c) {
            const double largeur = cadre.width() * colonnes[c] - 2 * margeX;
            for (const QString &mot : cases[c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (mesure.horizontalAdvance(mot) > largeur)
                    throw ErreurGeneration(QStringLiteral("%1 : « %2 » dépasse sa case de la nomenclature")
                                               .arg(d.dossier, mot));
            const QRectF place = mesure.boundingRect(QRectF(0, 0, largeur, 1e6), Qt::TextWordWrap, cases[c]);
            hauteur = qMax(hauteur, place.height() + 2 * margeY);
            textes.append(QRectF(x, y, cadre.width() * colonnes[c], 0));
            x += cadre.width() * colonnes[c];
        }
        if (y + hauteur > cadre.bottom())
            throw ErreurGeneration(QStringLiteral("%1 : la nomenclature dépasse sa page").arg(d.dossier));
        for (int c = 0; c < 5; ++c) {
            const QRectF r(textes[c].left(), y, textes[c].width(), hauteur);
            p.drawRect(r);
            p.drawText(r.adjusted(margeX, margeY, -margeX, -margeY),
                       Qt::AlignVCenter | Qt::TextWordWrap | (c < 2 ? Qt::AlignHCenter : Qt::AlignLeft), cases[c]);
        }
        y += hauteur;
    };
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    p.drawText(QRectF(cadre.left(), y, cadre.width(), 40), Qt::AlignLeft | Qt::AlignVCenter,
               d.nom + QStringLiteral(" – nomenclature"));
    y += 50;
    f.setPixelSize(13);
    ligne(QStringList(std::begin(titres), std::end(titres)), true);
    for (const Piece &piece : d.pieces)
        ligne({QString::number(piece.numero), QString::number(piece.nombre), piece.designation, piece.matiere,
               piece.observation},
              false);
}

} // namespace

void ecrirePlanPdf(const Mecanisme &m, const QString &chemin, bool avecNomenclature)
{
    const Description &d = m.d();
    creerDossier(QFileInfo(chemin).absolutePath());
    QPdfWriter pdf(chemin);
    pdf.setTitle(d.nom);
    pdf.setCreator(QStringLiteral("Kinovel"));
    pdf.setResolution(96);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                  QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf))
        throw ErreurGeneration(QStringLiteral("Impossible d'écrire le document %1").arg(chemin));
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const QSize dessin = d.taille;
    const double echelle = std::min(double(page.width()) / dessin.width(), double(page.height()) / dessin.height());
    p.save();
    p.translate((page.width() - dessin.width() * echelle) / 2, (page.height() - dessin.height() * echelle) / 2);
    p.scale(echelle, echelle);
    p.setRenderHint(QPainter::Antialiasing, true);
    dessinerSection(p, d, toutesLesFormes(d), StyleDessin{2, true});
    dessinerBulles(p, d, true);
    dessinerCartouche(p, d, true);
    p.restore();
    if (avecNomenclature) {
        pdf.newPage();
        pageNomenclature(p, d, QRectF(0, 0, page.width(), page.height()));
    }
    p.end();
}

namespace {

QString page(const QString &titre, const QString &corps)
{
    return QStringLiteral(R"(<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>%1</title>
<style>
body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 24px 40px; color: #222; max-width: 960px; }
h1 { color: #1d4f7c; font-size: 26px; }
h2 { color: #1d4f7c; font-size: 19px; margin-top: 28px; }
p, li { line-height: 1.5; font-size: 15px; }
img { border: 1px solid #999; max-width: 100%; }
table { border-collapse: collapse; font-size: 14px; }
td, th { border: 1px solid #999; padding: 4px 10px; text-align: left; vertical-align: top; }
th { background: #e4ecf4; }
.formule { font-family: "DejaVu Sans Mono", monospace; background: #f2f5f8; padding: 2px 6px; }
</style>
</head>
<body>
%2
</body>
</html>
)")
        .arg(echapper(titre), corps);
}

} // namespace

void ecrireExplication(const Mecanisme &m, const QString &dossier)
{
    const Description &d = m.d();
    // The page shows the drawing itself, as a PNG the browser reads directly.
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    plan(m).save(&tampon, "PNG");
    enregistrerTexte(dossier + d.image, png);

    QString lignes;
    for (const Piece &p : d.pieces)
        lignes += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                      .arg(p.numero)
                      .arg(p.nombre)
                      .arg(echapper(p.designation), echapper(p.matiere), echapper(p.observation));
    // The page tells what the mechanism is for and how it is used; it names no
    // equivalence class and no joint, which the later exercises ask the pupil to find.
    const QString corps = QStringLiteral(R"(<h1>%1</h1>
%2
<img src="%3" alt="Coupe longitudinale : %1">
<h2>Fonctionnement</h2>
%4
<h2>Nomenclature</h2>
<table>
<tr><th>Repère</th><th>Nombre</th><th>Désignation</th><th>Matière</th><th>Observation</th></tr>
%5</table>
<p>Dans l'onglet «&nbsp;Dessin technique&nbsp;», cliquer sur le numéro d'une pièce, ou sur la pièce
elle-même, affiche sa ligne de la nomenclature.</p>
)")
                              .arg(echapper(d.nom), d.textes.presentation, d.image, d.textes.fonctionnement, lignes);
    enregistrerTexte(dossier + QStringLiteral("explication.htm"), page(d.nom, corps).toUtf8());
}

void ecrireAideColoriage(const Mecanisme &m, const QString &chemin, bool parPiece)
{
    const Description &d = m.d();
    QString corps;
    if (parPiece) {
        QString liste;
        for (const Piece &p : d.pieces)
            liste += QStringLiteral("<li>%1 – %2 (%3)</li>\n").arg(p.numero).arg(echapper(p.designation)).arg(p.nombre);
        corps = QStringLiteral(R"(<h1>Décodage du plan : %1</h1>
<p>Il faut colorier chaque pièce de la coupe avec la couleur de son numéro dans la liste.</p>
<ul>
<li>Une pièce coupée par le plan de coupe est hachurée&nbsp;; deux pièces voisines ont des hachures
différentes. Une même pièce garde les mêmes hachures partout.</li>
<li>Les vis, les axes et les goupilles coupés suivant leur axe ne sont pas hachurés.</li>
<li>Une pièce traversée par une autre apparaît en plusieurs morceaux&nbsp;: il faut les colorier tous.</li>
%2</ul>
<h2>Les pièces</h2>
<ul>
%3</ul>)")
                    .arg(echapper(d.nom), d.textes.aideDecodage, liste);
    } else {
        corps = QStringLiteral(R"(<h1>Classes d'équivalence : %1</h1>
<p>Une classe d'équivalence regroupe toutes les pièces qui n'ont aucun mouvement les unes par rapport
aux autres pendant le fonctionnement. Chaque classe se colorie d'une seule couleur.</p>
<ul>
<li>Les pièces fixées ensemble par des vis, des rivets, des goupilles ou un emmanchement à force sont dans
la même classe.</li>
<li>Le bâti est la classe qui ne bouge pas.</li>
%2</ul>
<p>Ce mécanisme compte %3 classes d'équivalence.</p>)")
                    .arg(echapper(d.nom), d.textes.aideClasses)
                    .arg(d.classes.size());
    }
    enregistrerTexte(chemin, page(QStringLiteral("Aide"), corps).toUtf8());
}

void ecrireAideGraphe(const Mecanisme &m, const QString &chemin)
{
    const Description &d = m.d();
    QString classes;
    for (int i = 0; i < d.classes.size(); ++i)
        classes +=
            QStringLiteral("<li><b>Classe %1</b> – %2</li>\n").arg(i + 1).arg(echapper(d.classes[i].information));
    const QString corps = QStringLiteral(R"(<h1>Graphe des liaisons : %1</h1>
<h2>Les classes d'équivalence</h2>
<ul>
%2</ul>
<h2>Le calcul de l'hyperstatisme</h2>
<p>Le bouton «&nbsp;Calculer l'hyperstatisme&nbsp;» calcule
<span class="formule">h = me + mi + is − k × n</span>&nbsp;:</p>
<ul>
<li><b>me</b>, la mobilité externe&nbsp;: les mouvements utiles, ceux que l'on commande ou que l'on récupère&nbsp;;</li>
<li><b>mi</b>, la mobilité interne&nbsp;: les mouvements d'une pièce qui ne changent rien entre ce que l'on commande
et ce que l'on obtient (une pièce qui peut tourner sur elle-même, par exemple). Ils peuvent être utiles, comme
un patin qui s'oriente pour se poser bien à plat sur la pièce serrée&nbsp;;</li>
<li><b>is</b>, le nombre total d'inconnues statiques des liaisons&nbsp;;</li>
<li><b>k</b> vaut 6 dans l'espace et 3 dans le plan, <b>n</b> est le nombre de classes sans compter le bâti.</li>
</ul>
<p>h = 0&nbsp;: le mécanisme est isostatique&nbsp;; h &gt; 0&nbsp;: il est hyperstatique, il faut des tolérances
précises pour pouvoir le monter.</p>
%3
)")
                              .arg(echapper(d.nom), classes, d.textes.aideGraphe);
    enregistrerTexte(chemin, page(QStringLiteral("Graphe des liaisons"), corps).toUtf8());
}

} // namespace mecanisme
