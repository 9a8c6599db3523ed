#include "platform/BoitesMessage.h"

#include "platform/DialoguesScript.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

struct Bouton
{
    TMsgDlgBtn bouton;
    TModalResult resultat;
    const char *legende;
};

// Display order of the buttons of a message dialog.
const Bouton tableBoutons[] = {
    {mbYes, mrYes, "Oui"},
    {mbNo, mrNo, "Non"},
    {mbOK, mrOK, "OK"},
    {mbCancel, mrCancel, "Annuler"},
    {mbAbort, mrAbort, "Abandonner"},
    {mbRetry, mrRetry, "Réessayer"},
    {mbIgnore, mrIgnore, "Ignorer"},
    {mbAll, mrAll, "Tous"},
    {mbNoToAll, mrNoToAll, "Non à tout"},
    {mbYesToAll, mrYesToAll, "Oui à tout"},
    {mbHelp, mrHelp, "Aide"},
};

// The answer of a user who closes the box or presses Escape.
TModalResult resultatFermeture(TMsgDlgButtons boutons)
{
    if (boutons & mbCancel)
        return mrCancel;
    if (boutons & mbNo)
        return mrNo;
    return mrOK;
}

// The button that Enter presses.
TMsgDlgBtn boutonParDefaut(TMsgDlgButtons boutons)
{
    if (boutons & mbOK)
        return mbOK;
    if (boutons & mbYes)
        return mbYes;
    for (const Bouton &b : tableBoutons)
        if (boutons & b.bouton)
            return b.bouton;
    return mbOK;
}

QMessageBox::Icon icone(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// A dialog's title bar: its title and, unless told otherwise, a close box; no
// minimise and maximise buttons. Without CustomizeWindowHint Qt and the window
// manager fill in the buttons of a main window.
void barreDeDialogue(QWidget &boite, bool fermeture = true)
{
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (fermeture)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    boite.setWindowFlags(f);
}

TModalResult boiteMessage(const QString &titre, const QString &texte, TMsgDlgType type, TMsgDlgButtons boutons)
{
    DialoguesScript::Entree entree;
    entree.genre = DialoguesScript::Message;
    entree.titre = titre;
    entree.texte = texte;
    entree.type = type;
    entree.boutons = Dialogues::LegendesBoutons(boutons);

    if (DialoguesScript *script = DialoguesScript::Actif()) {
        TModalResult resultat = resultatFermeture(boutons);
        // A box with one button has one possible answer: it takes none from the queue.
        if (entree.boutons.size() > 1) {
            DialoguesScript::Reponse reponse;
            if (script->Prendre(DialoguesScript::Reponse::Bouton, reponse, texte))
                resultat = reponse.resultat;
        }
        entree.resultat = resultat;
        script->Noter(entree);
        return resultat;
    }

    QMessageBox boite(icone(type), titre, Dialogues::TexteDeMessage(texte), QMessageBox::NoButton,
                      QApplication::activeWindow());
    boite.setTextFormat(Qt::PlainText);
    barreDeDialogue(boite);
    QList<QPair<QAbstractButton *, TModalResult>> table;
    const TMsgDlgBtn defaut = boutonParDefaut(boutons);
    const TModalResult fermeture = resultatFermeture(boutons);
    for (const Bouton &b : tableBoutons) {
        if (!(boutons & b.bouton))
            continue;
        QPushButton *p = boite.addButton(QString::fromUtf8(b.legende), QMessageBox::ActionRole);
        table.append({p, b.resultat});
        if (b.bouton == defaut)
            boite.setDefaultButton(p);
        if (b.resultat == fermeture)
            boite.setEscapeButton(p);
    }
    if (table.isEmpty()) {
        QPushButton *p = boite.addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
        table.append({p, mrOK});
        boite.setDefaultButton(p);
        boite.setEscapeButton(p);
    }
    boite.exec();
    for (const auto &[bouton, resultat] : table)
        if (boite.clickedButton() == bouton)
            return resultat;
    return fermeture;
}

// A two-button question laid out as given: the kind's icon and the text above,
// the two buttons on one row at their lefts and widths, the client area of the
// given width, no close box, centred on the screen. Escape answers Cancel.
TModalResult boiteDisposee(const DialoguesScript::Entree &entree, const QString &legendeOK,
                           const QString &legendeCancel, const Dialogues::DispositionDeuxBoutons &d)
{
    QDialog boite(QApplication::activeWindow());
    boite.setWindowTitle(entree.titre);
    // The message font of the class library's dialogs, Tahoma 8 points (11 pixels),
    // or a face of like width: the given widths were chosen for it.
    QFont police;
    police.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    police.setPixelSize(11);
    boite.setFont(police);
    // No close box: the question is answered by one of the two buttons (or Escape).
    barreDeDialogue(boite, false);
    const int marge = 10;
    int gaucheTexte = marge;
    int hauteurHaut = 0;
    const QIcon symbole = QApplication::style()->standardIcon(entree.type == mtInformation
                                                                  ? QStyle::SP_MessageBoxInformation
                                                              : entree.type == mtWarning ? QStyle::SP_MessageBoxWarning
                                                              : entree.type == mtError   ? QStyle::SP_MessageBoxCritical
                                                                                       : QStyle::SP_MessageBoxQuestion);
    if (entree.type != mtCustom) {
        auto *icone = new QLabel(&boite);
        icone->setPixmap(symbole.pixmap(32, 32));
        icone->setGeometry(marge, marge, 32, 32);
        gaucheTexte = marge + 32 + 14;
        hauteurHaut = 32;
    }
    auto *texte = new QLabel(Dialogues::TexteDeMessage(entree.texte), &boite);
    texte->setTextFormat(Qt::PlainText);
    texte->setWordWrap(true);
    const int largeurTexte = qMax(10, d.largeurClient - gaucheTexte - marge);
    texte->setFixedWidth(largeurTexte);
    const int hauteurTexte = texte->heightForWidth(largeurTexte);
    texte->setGeometry(gaucheTexte, marge + qMax(0, (hauteurHaut - hauteurTexte) / 2), largeurTexte, hauteurTexte);
    hauteurHaut = qMax(hauteurHaut, hauteurTexte);

    auto *ok = new QPushButton(legendeOK, &boite);
    auto *annuler = new QPushButton(legendeCancel, &boite);
    const int hauteurBouton = qMax(25, ok->sizeHint().height());
    const int yBoutons = marge + hauteurHaut + 14;
    ok->setGeometry(d.gaucheOK, yBoutons, d.largeurOK, hauteurBouton);
    annuler->setGeometry(d.gaucheCancel, yBoutons, d.largeurCancel, hauteurBouton);
    ok->setDefault(true);
    ok->setFocus();
    QObject::connect(ok, &QPushButton::clicked, &boite, &QDialog::accept);
    QObject::connect(annuler, &QPushButton::clicked, &boite, &QDialog::reject);
    boite.setFixedSize(d.largeurClient, yBoutons + hauteurBouton + marge);
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        boite.move(ecran->geometry().center() - QPoint(boite.width() / 2, boite.height() / 2));
    return boite.exec() == QDialog::Accepted ? mrOK : mrCancel;
}

} // namespace

namespace Dialogues {

QString TexteAffiche(const QString &texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString TexteDeMessage(const QString &texte)
{
    constexpr QChar insecable(0x00A0);
    QString t = TexteAffiche(texte);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == u'?' || c == u'!' || c == u':' || c == u';' || c == u'»') {
            for (qsizetype j = i - 1; j >= 0 && t.at(j) == u' '; --j)
                t[j] = insecable;
        } else if (c == u'«') {
            for (qsizetype j = i + 1; j < t.size() && t.at(j) == u' '; ++j)
                t[j] = insecable;
        }
    }
    return t;
}

QString TitreApplication()
{
    return QCoreApplication::applicationName();
}

QString TitreMessage(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Avertissement");
    case mtError: return QStringLiteral("Erreur");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirmation");
    case mtCustom: break;
    }
    return TitreApplication();
}

QStringList LegendesBoutons(TMsgDlgButtons boutons)
{
    QStringList legendes;
    for (const Bouton &b : tableBoutons)
        if (boutons & b.bouton)
            legendes << QString::fromUtf8(b.legende);
    return legendes;
}

void ShowMessage(const QString &texte)
{
    boiteMessage(TitreApplication(), texte, mtCustom, mbOK);
}

void MontrerErreur(const QString &texte)
{
    boiteMessage(TitreApplication(), texte, mtError, mbOK);
}

TModalResult MessageDlg(const QString &texte, TMsgDlgType type, TMsgDlgButtons boutons)
{
    return boiteMessage(TitreMessage(type), texte, type, boutons);
}

TModalResult MessageDlgDeuxBoutons(const QString &texte, TMsgDlgType type, const QString &legendeOK,
                                   const QString &legendeCancel)
{
    return MessageDlgDeuxBoutons(texte, type, legendeOK, legendeCancel, DispositionDeuxBoutons());
}

TModalResult MessageDlgDeuxBoutons(const QString &texte, TMsgDlgType type, const QString &legendeOK,
                                   const QString &legendeCancel, const DispositionDeuxBoutons &disposition)
{
    DialoguesScript::Entree entree;
    entree.genre = DialoguesScript::Message;
    entree.titre = TitreMessage(type);
    entree.texte = texte;
    entree.type = type;
    entree.boutons = QStringList{legendeOK, legendeCancel};
    entree.disposition = disposition;

    if (DialoguesScript *script = DialoguesScript::Actif()) {
        TModalResult resultat = mrCancel;
        DialoguesScript::Reponse reponse;
        if (script->Prendre(DialoguesScript::Reponse::Bouton, reponse, texte))
            resultat = reponse.resultat == mrOK ? mrOK : mrCancel;
        entree.resultat = resultat;
        script->Noter(entree);
        return resultat;
    }

    if (disposition != DispositionDeuxBoutons())
        return boiteDisposee(entree, legendeOK, legendeCancel, disposition);

    QMessageBox boite(icone(type), entree.titre, TexteDeMessage(texte), QMessageBox::NoButton,
                      QApplication::activeWindow());
    boite.setTextFormat(Qt::PlainText);
    // No close box: the question is answered by one of the two buttons (or Escape).
    barreDeDialogue(boite, false);
    QPushButton *ok = boite.addButton(legendeOK, QMessageBox::ActionRole);
    QPushButton *annuler = boite.addButton(legendeCancel, QMessageBox::ActionRole);
    boite.setDefaultButton(ok);
    boite.setEscapeButton(annuler);
    boite.exec();
    return boite.clickedButton() == ok ? mrOK : mrCancel;
}

QString InputBox(const QString &titre, const QString &invite, const QString &defaut)
{
    DialoguesScript::Entree entree;
    entree.genre = DialoguesScript::Saisie;
    entree.titre = titre;
    entree.texte = invite;
    entree.defaut = defaut;
    entree.boutons = QStringList{QStringLiteral("OK"), QStringLiteral("Annuler")};

    if (DialoguesScript *script = DialoguesScript::Actif()) {
        DialoguesScript::Reponse reponse;
        const bool confirme = script->Prendre(DialoguesScript::Reponse::Texte, reponse, invite);
        entree.confirme = confirme;
        entree.resultat = confirme ? mrOK : mrCancel;
        entree.reponse = confirme ? reponse.texte : defaut;
        script->Noter(entree);
        return entree.reponse;
    }

    QInputDialog boite(QApplication::activeWindow());
    barreDeDialogue(boite);
    boite.setWindowTitle(titre);
    boite.setLabelText(TexteAffiche(invite));
    boite.setTextValue(defaut);
    boite.setOkButtonText(QStringLiteral("OK"));
    boite.setCancelButtonText(QStringLiteral("Annuler"));
    if (boite.exec() == QDialog::Accepted)
        return boite.textValue();
    return defaut;
}

} // namespace Dialogues
