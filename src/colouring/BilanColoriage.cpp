#include "colouring/BilanColoriage.h"

#include "colouring/ModesColoriage.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

bool modeClasses(const ModeColoriage &mode)
{
    return mode.code == ModeClasses().code;
}

} // namespace

QString ListeNumeros(const std::vector<int> &numeros, const QString &separateur)
{
    QStringList textes;
    for (int n : numeros)
        textes.append(QString::number(n));
    return textes.join(separateur);
}

QString EnteteVerification(int nombre)
{
    return QStringLiteral("Tentative de validation : ") + QString::number(nombre);
}

QString TexteTrouves(const ModeColoriage &mode, const std::vector<int> &trouves)
{
    const bool classes = modeClasses(mode);
    if (trouves.empty())
        return classes ? QStringLiteral("Aucune classe d'équivalence n'a été trouvé.")
                       : QStringLiteral("Aucune pièce n'a été trouvé.");
    const bool plusieurs = trouves.size() > 1;
    QString prefixe;
    if (classes)
        prefixe = plusieurs ? QStringLiteral("Classes d'équivalences trouvées : ")
                            : QStringLiteral("Classe d'équivalence trouvée : ");
    else
        prefixe = plusieurs ? QStringLiteral("Pièces trouvées : ") : QStringLiteral("Pièce trouvée : ");
    return prefixe + ListeNumeros(trouves, QStringLiteral("-"));
}

QString TexteNouveaux(const ModeColoriage &mode, const std::vector<int> &nouveaux)
{
    const bool classes = modeClasses(mode);
    QString suite;
    if (nouveaux.empty())
        suite = classes ? QStringLiteral("aucune nouvelle classe d'équivalence n'a été trouvé.")
                        : QStringLiteral("aucune nouvelle pièce n'a été trouvé.");
    else if (nouveaux.size() == 1)
        suite = (classes ? QStringLiteral("nouvelle classe d'équivalence trouvée : ")
                         : QStringLiteral("nouvelle pièce trouvée : ")) +
                ListeNumeros(nouveaux, QStringLiteral("-"));
    else
        suite = (classes ? QStringLiteral("nouvelles classes d'équivalences trouvées : ")
                         : QStringLiteral("nouvelles pièces trouvées : ")) +
                ListeNumeros(nouveaux, QStringLiteral("-"));
    return QStringLiteral("Par rapport à la dernière validation,\r") + suite;
}

QString MessageVerification(const ModeColoriage &mode, const std::vector<int> &trouves,
                            const std::vector<int> &nouveaux, bool fini)
{
    if (fini)
        return QStringLiteral("Le coloriage est juste.\r\rL'exercice est fini.");
    return TexteTrouves(mode, trouves) + QStringLiteral("\r\r") + TexteNouveaux(mode, nouveaux);
}

QString NoteNonValide()
{
    return QStringLiteral("L'exercice n'a pas été validé.");
}

QString NoteTrouves(const ModeColoriage &mode, const std::vector<int> &trouves)
{
    const bool classes = modeClasses(mode);
    if (trouves.empty())
        return QStringLiteral("Aucune ") +
               (classes ? QStringLiteral("classe d'équivalence") : QStringLiteral("pièce")) +
               QStringLiteral(" n'a été trouvée.");
    return (classes ? QStringLiteral("Classe(s) d'équivalence trouvée(s) : ")
                    : QStringLiteral("Pièce(s) trouvée(s) : ")) +
           ListeNumeros(trouves, QStringLiteral(" - "));
}

void EcrireNote(QImage &image, const QString &premiere, const QString &seconde)
{
    if (image.isNull())
        return;
    QPainter peintre(&image);
    // The canvas' default font: 8 points of "MS Sans Serif" (substituted at start-up).
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(11);
    peintre.setFont(police);
    const QFontMetrics mesures(police);
    for (const auto &[texte, y] : {std::pair{premiere, 4}, std::pair{seconde, 20}}) {
        // The text's cell is filled with the brush, then the text written over it.
        const QRect cellule(4, y, mesures.horizontalAdvance(texte), mesures.height());
        peintre.fillRect(cellule, Qt::white);
        peintre.setPen(Qt::black);
        peintre.drawText(cellule, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
    }
}

QString MessageFormatsEnregistrement()
{
    return QStringLiteral("Le plan colorié s'enregistre au format JPEG (extension .jpg) ou au format BMP "
                          "(extension .bmp) : choisissez un nom qui se termine par l'une de ces extensions.");
}
