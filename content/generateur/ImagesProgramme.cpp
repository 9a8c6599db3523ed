#include "ImagesProgramme.h"

#include "Ecriture.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QtMath>

namespace programme {

namespace {

constexpr int largeur = 772, hauteur = 215;

QFont police(int pixels, bool gras, bool italique = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

// A crank and slider drawn as a kinematic diagram: crank O–A, rod A–B, slider
// at B on its guide; angle in radians.
void bielleManivelle(QPainter &p, QPointF o, double manivelle, double bielle, double angle, const QColor &couleurBati,
                     const QColor &c1, const QColor &c2, const QColor &c3, double e)
{
    const QPointF a = o + QPointF(manivelle * qCos(angle), -manivelle * qSin(angle));
    const double dy = a.y() - o.y();
    const QPointF b(a.x() + std::sqrt(bielle * bielle - dy * dy), o.y());
    // Fixed frame: the pivot's support and the slider's guide, hatched.
    p.setPen(QPen(couleurBati, e, Qt::SolidLine, Qt::RoundCap));
    // The support reaches below the crank's circle, so that the crank never crosses the ground.
    const double sol = manivelle + 14;
    p.drawLine(o, o + QPointF(0, sol));
    p.drawLine(o + QPointF(-22, sol), o + QPointF(22, sol));
    const double guideGauche = o.x() + bielle - manivelle - 30, guideDroite = o.x() + bielle + manivelle + 40;
    p.drawLine(QPointF(guideGauche, o.y() + 16), QPointF(guideDroite, o.y() + 16));
    p.setPen(QPen(couleurBati, e * 0.5));
    for (double x = o.x() - 20; x <= o.x() + 20; x += 8)
        p.drawLine(QPointF(x, o.y() + sol), QPointF(x - 7, o.y() + sol + 8));
    for (double x = guideGauche + 4; x <= guideDroite; x += 10)
        p.drawLine(QPointF(x, o.y() + 16), QPointF(x - 7, o.y() + 24));
    // Rod, slider, crank.
    p.setPen(QPen(c2, e, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(c3, e));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(b.x() - 22, b.y() - 14, 44, 28));
    p.setPen(QPen(c1, e * 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o, a);
    for (QPointF c : {o, a, b}) {
        p.setPen(QPen(c == o ? couleurBati : c1, e * 0.8));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 6.5, 6.5);
    }
    p.setBrush(Qt::NoBrush);
}

QImage bandeau()
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QLinearGradient fond(0, 0, largeur, hauteur);
    fond.setColorAt(0, QColor(24, 52, 88));
    fond.setColorAt(1, QColor(52, 98, 146));
    p.fillRect(image.rect(), fond);
    // A faint dot grid, as under a kinematic diagram.
    p.setPen(QPen(QColor(255, 255, 255, 38), 1.6));
    for (int x = 6; x < largeur; x += 15)
        for (int y = 6; y < hauteur; y += 15)
            p.drawPoint(QPointF(x, y));
    bielleManivelle(p, QPointF(78, 64), 30, 118, qDegreesToRadians(58.0), QColor(230, 238, 248), QColor(255, 140, 110),
                    QColor(140, 220, 150), QColor(255, 214, 120), 4);
    p.setPen(QColor(255, 255, 255));
    p.setFont(police(58, true));
    p.drawText(QRectF(22, 122, 420, 66), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kinovel"));
    p.setPen(QColor(205, 222, 240));
    p.setFont(police(15, false, true));
    p.drawText(QRectF(26, 182, 420, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Du plan technique au schéma cinématique"));
    // The right part, left plain, carries the chosen mechanism's name in white.
    p.end();
    return image;
}

} // namespace

namespace {

// The ground shared by both programs' logos, on a grid of 100. Without
// transparency (the about box's JPEG) the corners round the tile are the face
// of the dialog the logo is shown on: Qt's own palette, which the programs use
// as they set none.
void commencerLogo(QImage &image, QPainter &p, int cote, bool fondTransparent, QColor debut, QColor fin)
{
    image = QImage(cote, cote, fondTransparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(fondTransparent ? QColor(Qt::transparent) : QGuiApplication::palette().color(QPalette::Window));
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(cote / 100.0, cote / 100.0);
    QLinearGradient fond(0, 0, 100, 100);
    fond.setColorAt(0, debut);
    fond.setColorAt(1, fin);
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 16, 16);
}

void nomDuLogo(QPainter &p, const QString &nom)
{
    p.setPen(QColor(255, 255, 255));
    p.setFont(police(nom.size() > 7 ? 19 : 22, true));
    p.drawText(QRectF(0, 62, 100, 30), Qt::AlignCenter, nom);
}

} // namespace

QImage logo(int cote, bool fondTransparent)
{
    QImage image;
    QPainter p;
    commencerLogo(image, p, cote, fondTransparent, QColor(24, 52, 88), QColor(52, 98, 146));
    // A pivot: the bearing and the shaft with its two stops.
    p.setPen(QPen(QColor(255, 214, 120), 4));
    p.setBrush(QColor(255, 214, 120, 60));
    p.drawRect(QRectF(36, 30, 28, 20));
    p.setPen(QPen(QColor(255, 140, 110), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 40), QPointF(84, 40));
    p.drawLine(QPointF(28, 31), QPointF(28, 49));
    p.drawLine(QPointF(72, 31), QPointF(72, 49));
    p.setPen(QPen(QColor(255, 214, 120), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 50), QPointF(50, 62));
    nomDuLogo(p, QStringLiteral("Kinovel"));
    p.end();
    return image;
}

QImage logoJointara(int cote, bool fondTransparent)
{
    QImage image;
    QPainter p;
    commencerLogo(image, p, cote, fondTransparent, QColor(26, 78, 60), QColor(52, 132, 104));
    // A ball joint: the ball on its stem in the socket of the other part.
    p.setPen(QPen(QColor(255, 214, 120), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(30, 18, 40, 40), 200 * 16, 140 * 16);
    p.drawLine(QPointF(50, 58), QPointF(50, 64));
    p.setPen(QPen(QColor(255, 140, 110), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(255, 140, 110, 90));
    p.drawEllipse(QPointF(50, 38), 12, 12);
    p.drawLine(QPointF(50, 26), QPointF(50, 12));
    nomDuLogo(p, QStringLiteral("Jointara"));
    p.end();
    return image;
}

namespace {

void enregistrerJpeg(const QImage &image, const QString &chemin)
{
    creerDossier(QFileInfo(chemin).absolutePath());
    if (!image.save(chemin, "JPEG", 92))
        throw ErreurGeneration(QStringLiteral("Impossible d'écrire l'image %1").arg(chemin));
}

} // namespace

void ecrireImages(const QString &dossier)
{
    enregistrerJpeg(bandeau(), dossier + QStringLiteral("/bandeau.jpg"));
    enregistrerJpeg(logo(), dossier + QStringLiteral("/logo.jpg"));
    enregistrerJpeg(logoJointara(), dossier + QStringLiteral("/logo_jointara.jpg"));
}

void ecrireAnimation(const QString &dossier)
{
    creerDossier(dossier);
    constexpr int images = 50; // five seconds at ten frames a second, then it loops
    for (int i = 0; i < images; ++i) {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(QColor(246, 249, 252));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        const double angle = 2 * M_PI * i / images;
        bielleManivelle(p, QPointF(110, 80), 40, 140, angle, QColor(40, 60, 90), QColor(214, 64, 52),
                        QColor(46, 150, 70), QColor(40, 100, 200), 4);
        // "Kinovel" breathes: its shade follows the crank.
        const double souffle = 0.5 + 0.5 * qCos(angle);
        const QColor texte = QColor::fromRgbF(0.10 + 0.25 * souffle, 0.22 + 0.25 * souffle, 0.38 + 0.3 * souffle);
        p.setPen(texte);
        p.setFont(police(64, true));
        p.drawText(QRectF(400, 40, 360, 90), Qt::AlignCenter, QStringLiteral("Kinovel"));
        p.setPen(QColor(70, 90, 120));
        p.setFont(police(16, false, true));
        p.drawText(QRectF(400, 130, 360, 30), Qt::AlignCenter,
                   QStringLiteral("Du plan technique au schéma cinématique"));
        p.end();
        const QString nom = QStringLiteral("%1/image%2.png").arg(dossier).arg(i, 3, 10, QLatin1Char('0'));
        if (!image.save(nom, "PNG"))
            throw ErreurGeneration(QStringLiteral("Impossible d'écrire l'image %1").arg(nom));
    }
}

} // namespace programme
