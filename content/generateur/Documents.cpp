#include "Documents.h"

#include "Ecriture.h"
#include "Etau.h"
#include "EtauDessin.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace etau {

namespace {

QString echapper(const QString &texte) { return texte.toHtmlEscaped(); }

void pageNomenclature(QPainter &p, const QRectF &cadre)
{
    const double colonnes[] = {0.08, 0.08, 0.28, 0.18, 0.38};
    const QString titres[] = {QStringLiteral("Rep."), QStringLiteral("Nb"), QStringLiteral("Désignation"),
                              QStringLiteral("Matière"), QStringLiteral("Observation")};
    const double hauteur = 30;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    p.setPen(QPen(Qt::black, 1));
    double y = cadre.top();
    auto ligne = [&](const QStringList &cases, bool gras) {
        f.setBold(gras);
        p.setFont(f);
        double x = cadre.left();
        for (int c = 0; c < 5; ++c) {
            const QRectF r(x, y, cadre.width() * colonnes[c], hauteur);
            p.drawRect(r);
            p.drawText(r.adjusted(5, 0, -5, 0), Qt::AlignVCenter | (c < 2 ? Qt::AlignHCenter : Qt::AlignLeft), cases[c]);
            x += r.width();
        }
        y += hauteur;
    };
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    p.drawText(QRectF(cadre.left(), y, cadre.width(), 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Étau de serrage – nomenclature"));
    y += 50;
    f.setPixelSize(13);
    ligne(QStringList(std::begin(titres), std::end(titres)), true);
    for (const Piece &piece : pieces())
        ligne({QString::number(piece.numero), QString::number(piece.nombre), piece.designation, piece.matiere,
               piece.observation},
              false);
}

} // namespace

void ecrirePlanPdf(const QString &chemin, bool avecNomenclature)
{
    creerDossier(QFileInfo(chemin).absolutePath());
    QPdfWriter pdf(chemin);
    pdf.setTitle(QStringLiteral("Étau de serrage"));
    pdf.setCreator(QStringLiteral("Kinovel"));
    pdf.setResolution(96);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                  QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf))
        throw ErreurGeneration(QStringLiteral("Impossible d'écrire le document %1").arg(chemin));
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const QSize dessin = tailleDessin();
    const double echelle = std::min(double(page.width()) / dessin.width(), double(page.height()) / dessin.height());
    p.save();
    p.translate((page.width() - dessin.width() * echelle) / 2, (page.height() - dessin.height() * echelle) / 2);
    p.scale(echelle, echelle);
    p.setRenderHint(QPainter::Antialiasing, true);
    dessinerSection(p, toutesLesFormes(), StyleDessin{2, true});
    dessinerBulles(p, true);
    dessinerCartouche(p, true);
    p.restore();
    if (avecNomenclature) {
        pdf.newPage();
        pageNomenclature(p, QRectF(0, 0, page.width(), page.height()));
    }
    p.end();
}

void ecrireExplication(const QString &dossier)
{
    // The page shows the drawing itself, as a PNG the browser reads directly.
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    plan().save(&tampon, "PNG");
    enregistrerTexte(dossier + QStringLiteral("etau.png"), png);

    QString lignes;
    for (const Piece &p : pieces())
        lignes += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                      .arg(p.numero).arg(p.nombre).arg(echapper(p.designation), echapper(p.matiere));
    const QString html = QStringLiteral(R"(<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>Étau de serrage</title>
<style>
body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 24px 40px; color: #222; max-width: 960px; }
h1 { color: #1d4f7c; font-size: 26px; }
h2 { color: #1d4f7c; font-size: 19px; margin-top: 28px; }
p, li { line-height: 1.5; font-size: 15px; }
img { border: 1px solid #999; max-width: 100%; }
table { border-collapse: collapse; font-size: 14px; }
td, th { border: 1px solid #999; padding: 4px 10px; text-align: left; }
th { background: #e4ecf4; }
</style>
</head>
<body>
<h1>Étau de serrage</h1>
<p>L'étau de serrage se fixe sur un établi. Il maintient fermement une pièce pendant qu'on la travaille :
sciage, limage, perçage, taraudage&nbsp;…</p>
<img src="etau.png" alt="Coupe longitudinale de l'étau de serrage">
<h2>Fonctionnement</h2>
<p>Le corps&nbsp;1, fixé sur l'établi par sa semelle, porte le mors fixe. Le mors mobile&nbsp;2 est guidé en
translation par la glissière du corps. Chaque mors reçoit un mors rapporté&nbsp;6 en acier trempé, fixé par
deux vis à tête fraisée&nbsp;7&nbsp;: ce sont eux qui touchent la pièce à serrer.</p>
<p>L'utilisateur tourne la vis de manœuvre&nbsp;3 à l'aide du levier&nbsp;4, qui coulisse dans la tête de la
vis&nbsp;; les deux embouts&nbsp;5 l'empêchent de s'échapper. La vis se visse dans le taraudage du corps&nbsp;:
en tournant, elle avance ou recule. Elle pousse ou tire le mors mobile, dans lequel elle tourne librement,
retenue d'un côté par sa tête et de l'autre par la bague d'arrêt&nbsp;8, goupillée sur la vis par la
goupille élastique&nbsp;9.</p>
<p>Tourner le levier dans le sens des aiguilles d'une montre rapproche le mors mobile du mors fixe et serre
la pièce&nbsp;; le filetage trapézoïdal de la vis est irréversible&nbsp;: l'effort de serrage ne peut pas
faire tourner la vis, la pièce reste serrée.</p>
<h2>Nomenclature</h2>
<table>
<tr><th>Repère</th><th>Nombre</th><th>Désignation</th><th>Matière</th></tr>
%1</table>
<p>Dans l'onglet «&nbsp;Dessin technique&nbsp;», cliquer sur une pièce affiche sa ligne de la nomenclature.</p>
</body>
</html>
)").arg(lignes);
    enregistrerTexte(dossier + QStringLiteral("explication.htm"), html.toUtf8());
}

void ecrireAideColoriage(const QString &chemin, bool parPiece)
{
    QString corps;
    if (parPiece) {
        QString liste;
        for (const Piece &p : pieces())
            liste += QStringLiteral("<li>%1 – %2 (%3)</li>\n").arg(p.numero).arg(echapper(p.designation)).arg(p.nombre);
        corps = QStringLiteral(R"(<h1>Décodage du plan de l'étau</h1>
<p>Il faut colorier chaque pièce de la coupe avec la couleur de son numéro dans la liste.</p>
<ul>
<li>Une pièce coupée par le plan de coupe est hachurée&nbsp;; deux pièces voisines ont des hachures
différentes. Une même pièce garde les mêmes hachures partout.</li>
<li>Les vis, les axes, les leviers et les goupilles coupés suivant leur axe ne sont pas hachurés.</li>
<li>Une pièce traversée par une autre (le corps ou le mors mobile traversés par la vis de manœuvre)
apparaît en plusieurs morceaux&nbsp;: il faut les colorier tous.</li>
<li>Une pièce présente en plusieurs exemplaires (mors rapportés, vis de fixation, embouts) se colorie
partout avec la même couleur.</li>
</ul>
<h2>Les pièces</h2>
<ul>
%1</ul>)").arg(liste);
    } else {
        corps = QStringLiteral(R"(<h1>Classes d'équivalence de l'étau</h1>
<p>Une classe d'équivalence regroupe toutes les pièces qui n'ont aucun mouvement les unes par rapport
aux autres pendant le fonctionnement. Chaque classe se colorie d'une seule couleur.</p>
<ul>
<li>Les pièces fixées ensemble par des vis, des goupilles ou un emmanchement à force sont dans la même classe.</li>
<li>Le bâti est la classe liée à l'établi.</li>
<li>Pendant le serrage, demandez-vous quelles pièces tournent, lesquelles avancent sans tourner et
lesquelles ne bougent pas.</li>
<li>Le levier peut coulisser et tourner dans la tête de la vis&nbsp;: il ne fait pas partie de la classe de la vis.</li>
</ul>
<p>L'étau compte %1 classes d'équivalence.</p>)").arg(classes().size());
    }
    const QString html = QStringLiteral(R"(<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>Aide</title>
<style>
body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 24px 40px; color: #222; max-width: 860px; }
h1 { color: #1d4f7c; font-size: 24px; } h2 { color: #1d4f7c; font-size: 18px; }
li, p { line-height: 1.5; font-size: 15px; }
</style>
</head>
<body>
%1
</body>
</html>
)").arg(corps);
    enregistrerTexte(chemin, html.toUtf8());
}

} // namespace etau
