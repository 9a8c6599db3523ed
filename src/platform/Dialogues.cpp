/*
 * Puts up the message boxes, the two-button question, the input box, the colour dialog and the
 * open and save dialogs; each first fills a DialoguesScript::Entree describing itself. When a
 * DialoguesScript is active, no window is shown. The dialog instead takes its answer from the
 * front of the script's queue through prendre, records the entry with Noter and returns as if the
 * user had answered. Otherwise it builds a Qt dialog over the active window and maps the outcome
 * back to a TModalResult or to the caller's fields. Scripts nest through scriptActif, each
 * remembering the one it replaced.
 */
#include "platform/Dialogues.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The innermost live script, or null when dialogs are really shown; only the DialoguesScript
// constructor and destructor set it.
DialoguesScript *scriptActif = nullptr;

// Ties a button flag to the result it returns and to its French caption.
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
    // Cancel wins over No, and No over OK: a closed mbYes | mbNo box answers mrNo, and one with
    // neither Cancel nor No answers mrOK.
    if (boutons & mbCancel)
        return mrCancel;
    if (boutons & mbNo)
        return mrNo;
    return mrOK;
}

// The button that Enter presses.
TMsgDlgBtn boutonParDefaut(TMsgDlgButtons boutons)
{
    // OK is preferred, then Yes, then the first button in table order, so mbAbort | mbRetry |
    // mbIgnore gives mbAbort. An empty set still names mbOK, which then matches no button.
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

// Windows numbers its custom colours row by row (two rows of eight); Qt's
// colour dialog column by column.
int indexQt(int i)
{
    return (i / 8) + (i % 8) * 2;
}

// Takes the next queued answer for a dialog of the given sort; false means
// "cancelled" (nothing queued, or an explicit cancel, or an answer of another
// sort, which is reported).
bool prendre(DialoguesScript *script, DialoguesScript::Reponse::Sorte sorte,
             DialoguesScript::Reponse &reponse, const QString &texte)
{
    // The answer leaves the queue before its sort is checked, so a mismatched answer is used up
    // and the next dialog sees the one after it.
    if (!script->Prendre(reponse))
        return false;
    if (reponse.sorte == DialoguesScript::Reponse::Annuler)
        return false;
    if (reponse.sorte != sorte) {
        qWarning("DialoguesScript: the queued answer does not fit the dialog \"%s\"; taken as cancel",
                 qUtf8Printable(texte));
        return false;
    }
    return true;
}

TModalResult boiteMessage(const QString &titre, const QString &texte, TMsgDlgType type,
                          TMsgDlgButtons boutons)
{
    DialoguesScript::Entree entree;
    entree.genre = DialoguesScript::Message;
    entree.titre = titre;
    entree.texte = texte;
    entree.type = type;
    // The captions are recorded in table order, and their count decides below whether the script
    // is consulted at all.
    entree.boutons = Dialogues::LegendesBoutons(boutons);

    if (DialoguesScript *script = DialoguesScript::Actif()) {
        // Without a fitting queued answer, the script returns what closing the box would, for
        // example mrNo for a Yes/No box.
        TModalResult resultat = resultatFermeture(boutons);
        // A box with one button has one possible answer: it takes none from the queue.
        if (entree.boutons.size() > 1) {
            DialoguesScript::Reponse reponse;
            if (prendre(script, DialoguesScript::Reponse::Bouton, reponse, texte))
                resultat = reponse.resultat;
        }
        entree.resultat = resultat;
        script->Noter(entree);
        return resultat;
    }

    QMessageBox boite(icone(type), titre, Dialogues::TexteAffiche(texte), QMessageBox::NoButton,
                      QApplication::activeWindow());
    // Plain text, so characters that look like markup are shown literally.
    boite.setTextFormat(Qt::PlainText);
    QList<QPair<QAbstractButton *, TModalResult>> table;
    const TMsgDlgBtn defaut = boutonParDefaut(boutons);
    const TModalResult fermeture = resultatFermeture(boutons);
    // Buttons are added in table order, not in the order of the flags, and the same pass marks the
    // Enter and Escape buttons.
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
    // With no known flag set, the box would have no button to close it, so a lone OK is added that
    // is both default and escape.
    if (table.isEmpty()) {
        QPushButton *p = boite.addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
        table.append({p, mrOK});
        boite.setDefaultButton(p);
        boite.setEscapeButton(p);
    }
    boite.exec();
    // The clicked button is looked up in the table; if it matches none, the closing answer is
    // returned.
    for (const auto &[bouton, resultat] : table)
        if (boite.clickedButton() == bouton)
            return resultat;
    return fermeture;
}

} // namespace

namespace Dialogues {

QString TexteAffiche(const QString &texte)
{
    QString t = texte;
    // Windows line ends are replaced first, because turning lone CRs into LF first would make each
    // CRLF two line breaks; "a\r\nb\rc" gives "a\nb\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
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
    // mtCustom has no title of its own, so the application name is used.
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
    // ShowMessage and MontrerErreur have one button, so under a script they take nothing from the
    // queue and return mrOK.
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

namespace {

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
    police.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    police.setPixelSize(11);
    boite.setFont(police);
    // The box has only a title bar and no close box, so it ends through one of the two buttons or
    // Escape, which QDialog maps to reject and so to mrCancel.
    boite.setWindowFlags((Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    const int marge = 10;
    int gaucheTexte = marge;
    int hauteurHaut = 0;
    const QIcon symbole = QApplication::style()->standardIcon(
        entree.type == mtInformation ? QStyle::SP_MessageBoxInformation
        : entree.type == mtWarning   ? QStyle::SP_MessageBoxWarning
        : entree.type == mtError     ? QStyle::SP_MessageBoxCritical
                                     : QStyle::SP_MessageBoxQuestion);
    // Only non-custom kinds get the 32-pixel icon. It shifts the text right by the icon plus a
    // 14-pixel gap and makes the top block at least 32 high.
    if (entree.type != mtCustom) {
        auto *icone = new QLabel(&boite);
        icone->setPixmap(symbole.pixmap(32, 32));
        icone->setGeometry(marge, marge, 32, 32);
        gaucheTexte = marge + 32 + 14;
        hauteurHaut = 32;
    }
    auto *texte = new QLabel(Dialogues::TexteAffiche(entree.texte), &boite);
    texte->setTextFormat(Qt::PlainText);
    texte->setWordWrap(true);
    // With an icon and a client width of 300, the text starts at 56 and is 300 - 56 - 10 = 234
    // wide. The floor of 10 keeps the width positive in a very narrow box.
    const int largeurTexte = qMax(10, d.largeurClient - gaucheTexte - marge);
    texte->setFixedWidth(largeurTexte);
    const int hauteurTexte = texte->heightForWidth(largeurTexte);
    // A text shorter than the icon is centred on it: a 13-pixel text beside a 32-pixel icon sits
    // (32 - 13) / 2 = 9 pixels lower.
    texte->setGeometry(gaucheTexte, marge + qMax(0, (hauteurHaut - hauteurTexte) / 2), largeurTexte, hauteurTexte);
    hauteurHaut = qMax(hauteurHaut, hauteurTexte);

    auto *ok = new QPushButton(legendeOK, &boite);
    auto *annuler = new QPushButton(legendeCancel, &boite);
    const int hauteurBouton = qMax(25, ok->sizeHint().height());
    // Buttons go 14 pixels below the taller of icon and text and are at least 25 high. With a
    // 32-pixel top block they sit at y 56, and the box is 56 + 25 + 10 = 91 high.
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

TModalResult MessageDlgDeuxBoutons(const QString &texte, TMsgDlgType type, const QString &legendeOK,
                                   const QString &legendeCancel)
{
    // A default-built layout means the standard message box.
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
        if (prendre(script, DialoguesScript::Reponse::Bouton, reponse, texte))
            resultat = reponse.resultat == mrOK ? mrOK : mrCancel;
        entree.resultat = resultat;
        script->Noter(entree);
        return resultat;
    }

    // Only a layout that differs from the default-built one gets the hand-placed box.
    if (disposition != DispositionDeuxBoutons())
        return boiteDisposee(entree, legendeOK, legendeCancel, disposition);

    QMessageBox boite(icone(type), entree.titre, TexteAffiche(texte), QMessageBox::NoButton,
                      QApplication::activeWindow());
    boite.setTextFormat(Qt::PlainText);
    // No close box: the question is answered by one of the two buttons (or Escape).
    boite.setWindowFlags((boite.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                         & ~Qt::WindowCloseButtonHint);
    QPushButton *ok = boite.addButton(legendeOK, QMessageBox::ActionRole);
    QPushButton *annuler = boite.addButton(legendeCancel, QMessageBox::ActionRole);
    boite.setDefaultButton(ok);
    boite.setEscapeButton(annuler);
    boite.exec();
    // Escape reports the cancel button as clicked, so anything but the first button answers
    // mrCancel.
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
        const bool confirme = prendre(script, DialoguesScript::Reponse::Texte, reponse, invite);
        entree.confirme = confirme;
        entree.resultat = confirme ? mrOK : mrCancel;
        // A cancelled input yields the default text, both in the journal and to the caller, as the
        // real dialog does below.
        entree.reponse = confirme ? reponse.texte : defaut;
        script->Noter(entree);
        return entree.reponse;
    }

    QInputDialog boite(QApplication::activeWindow());
    boite.setWindowTitle(titre);
    boite.setLabelText(TexteAffiche(invite));
    boite.setTextValue(defaut);
    boite.setOkButtonText(QStringLiteral("OK"));
    boite.setCancelButtonText(QStringLiteral("Annuler"));
    if (boite.exec() == QDialog::Accepted)
        return boite.textValue();
    // Cancel returns the default unchanged, so the caller cannot tell it from confirming the
    // default.
    return defaut;
}

} // namespace Dialogues

// Under a script, the colour comes from a queued Couleur answer. Otherwise the custom colours are
// loaded into the store that QColorDialog shares across its instances, and read back only after
// confirmation.
bool TColorDialog::Execute()
{
    DialoguesScript::Entree entree;
    entree.genre = DialoguesScript::Couleur;
    entree.titre = QStringLiteral("Couleurs");
    entree.couleurInitiale = Color;
    entree.couleursPersonnalisees = CustomColors;

    if (DialoguesScript *script = DialoguesScript::Actif()) {
        DialoguesScript::Reponse reponse;
        const bool confirme = prendre(script, DialoguesScript::Reponse::Couleur, reponse, entree.titre);
        if (confirme)
            Color = reponse.couleur;
        entree.confirme = confirme;
        entree.resultat = confirme ? mrOK : mrCancel;
        entree.couleur = Color;
        script->Noter(entree);
        return confirme;
    }

    for (int i = 0; i < 16; ++i) {
        const TColor c = i < CustomColors.size() ? CustomColors.at(i) : clNone;
        QColorDialog::setCustomColor(indexQt(i), c == clNone ? QColor(Qt::white) : versQColor(c));
    }
    QColorDialog boite(versQColor(Color), QApplication::activeWindow());
    boite.setWindowTitle(entree.titre);
    boite.setOption(QColorDialog::DontUseNativeDialog);
    // Cancel returns at once and leaves Color and CustomColors as they were.
    if (boite.exec() != QDialog::Accepted)
        return false;
    Color = depuisQColor(boite.selectedColor());
    // The user may have added custom colours: the dialog keeps them.
    while (CustomColors.size() < 16)
        CustomColors.append(clNone);
    for (int i = 0; i < 16; ++i) {
        const TColor c = depuisQColor(QColorDialog::customColor(indexQt(i)));
        if (!(CustomColors.at(i) == clNone && c == 0xFFFFFF))
            CustomColors[i] = c;
    }
    return true;
}

QList<FiltreFichier> LireFiltre(const QString &filtre)
{
    QList<FiltreFichier> liste;
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    // Pieces come in caption and pattern pairs, so "Texte|*.txt;*.log|Tout|*.*" gives two filters.
    // A trailing caption without patterns is dropped, and the empty string gives no filter.
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        FiltreFichier f;
        f.texte = morceaux.at(i);
        for (const QString &m : morceaux.at(i + 1).split(QLatin1Char(';'))) {
            // Patterns are trimmed and empty ones dropped, so "*.txt; ;*.log" gives two.
            const QString motif = m.trimmed();
            if (!motif.isEmpty())
                f.motifs << motif;
        }
        liste << f;
    }
    return liste;
}

QString AvecExtensionParDefaut(const QString &nom, const QString &extension)
{
    if (extension.isEmpty() || nom.isEmpty())
        return nom;
    // A suffix already present wins: with extension txt, "rapport" becomes "rapport.txt" while
    // "rapport.csv" is kept.
    if (!QFileInfo(nom).suffix().isEmpty())
        return nom;
    return nom + QLatin1Char('.') + extension;
}

bool TOpenDialog::Execute()
{
    return executer(false);
}

bool TSaveDialog::Execute()
{
    return executer(true);
}

// Shared by both dialogs; enregistrer picks the save mode, the default title, the overwrite prompt
// and the kind recorded in the journal.
bool TOpenDialog::executer(bool enregistrer)
{
    DialoguesScript::Entree entree;
    entree.genre = enregistrer ? DialoguesScript::Enregistrement : DialoguesScript::Ouverture;
    entree.titre = !Title.isEmpty() ? Title
                   : enregistrer   ? QStringLiteral("Enregistrer sous")
                                   : QStringLiteral("Ouvrir");
    entree.filtre = Filter;
    entree.filterIndex = FilterIndex;
    entree.defaultExt = DefaultExt;
    entree.initialDir = InitialDir;
    entree.options = Options;
    entree.defaut = FileName;

    if (DialoguesScript *script = DialoguesScript::Actif()) {
        DialoguesScript::Reponse reponse;
        const bool confirme = prendre(script, DialoguesScript::Reponse::Fichier, reponse, entree.titre);
        if (confirme) {
            QString chemin = reponse.texte;
            // A relative scripted path is resolved against InitialDir, or against the current
            // directory when InitialDir is empty, before the default extension is added.
            if (QFileInfo(chemin).isRelative())
                chemin = QDir(InitialDir.isEmpty() ? QDir::currentPath() : InitialDir).filePath(chemin);
            FileName = AvecExtensionParDefaut(chemin, DefaultExt);
            // Records whether the real dialog would have asked to replace an existing file.
            entree.remplacementDemande =
                enregistrer && (Options & ofOverwritePrompt) && QFileInfo::exists(FileName);
        }
        entree.confirme = confirme;
        entree.resultat = confirme ? mrOK : mrCancel;
        entree.reponse = confirme ? FileName : QString();
        script->Noter(entree);
        return confirme;
    }

    const QList<FiltreFichier> filtres = LireFiltre(Filter);
    QStringList filtresQt;
    for (const FiltreFichier &f : filtres)
        // The patterns go in a last pair of brackets, which the dialog reads and hides.
        filtresQt << f.texte + QStringLiteral(" (") + f.motifs.join(QLatin1Char(' ')) + QLatin1Char(')');

    QFileDialog boite(QApplication::activeWindow(), entree.titre);
    boite.setOption(QFileDialog::DontUseNativeDialog);
    boite.setOption(QFileDialog::HideNameFilterDetails);
    boite.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog with ofFileMustExist insists on an existing file; a save dialog accepts
    // any name.
    boite.setFileMode(!enregistrer && (Options & ofFileMustExist) ? QFileDialog::ExistingFile
                                                                   : QFileDialog::AnyFile);
    boite.setOption(QFileDialog::DontConfirmOverwrite, !(Options & ofOverwritePrompt));
    if (!filtresQt.isEmpty()) {
        boite.setNameFilters(filtresQt);
        // FilterIndex is 1-based and clamped to the filter count: with two filters, 0 selects the
        // first and 5 the second.
        const int index = qBound(1, FilterIndex, int(filtresQt.size()));
        boite.selectNameFilter(filtresQt.at(index - 1));
    }
    boite.setDefaultSuffix(DefaultExt);
    if (!InitialDir.isEmpty())
        boite.setDirectory(InitialDir);
    // Only the file name part is preselected; the folder comes from InitialDir or from the
    // dialog's own default.
    if (!FileName.isEmpty())
        boite.selectFile(QFileInfo(FileName).fileName());
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return false;
    FileName = boite.selectedFiles().constFirst();
    // The dialog names the filter by its text alone, the patterns being hidden.
    const QString choisi = boite.selectedNameFilter();
    // If no filter matches the chosen one, FilterIndex keeps its old value.
    for (qsizetype i = 0; i < filtres.size(); ++i)
        if (choisi == filtres.at(i).texte || choisi == filtresQt.at(i)) {
            FilterIndex = int(i) + 1;
            break;
        }
    return true;
}

DialoguesScript::DialoguesScript()
    : m_precedent(scriptActif)
{
    // Scripts nest: when destroyed, each restores the one that was active when it was built. They
    // must therefore end in reverse order of creation, as scoped objects do.
    scriptActif = this;
}

DialoguesScript::~DialoguesScript()
{
    scriptActif = m_precedent;
}

DialoguesScript *DialoguesScript::Actif()
{
    return scriptActif;
}

// Queued answers are consumed first in, first out, one by each dialog that asks.
void DialoguesScript::Bouton(TModalResult resultat)
{
    Reponse r;
    r.sorte = Reponse::Bouton;
    r.resultat = resultat;
    m_reponses.append(r);
}

void DialoguesScript::Texte(const QString &texte)
{
    Reponse r;
    r.sorte = Reponse::Texte;
    r.texte = texte;
    m_reponses.append(r);
}

void DialoguesScript::ChoixCouleur(TColor couleur)
{
    Reponse r;
    r.sorte = Reponse::Couleur;
    r.couleur = couleur;
    m_reponses.append(r);
}

void DialoguesScript::Fichier(const QString &chemin)
{
    Reponse r;
    r.sorte = Reponse::Fichier;
    r.texte = chemin;
    m_reponses.append(r);
}

void DialoguesScript::Annuler()
{
    m_reponses.append(Reponse{});
}

// An empty queue returns false, which every dialog treats as cancel.
bool DialoguesScript::Prendre(Reponse &reponse)
{
    if (m_reponses.isEmpty())
        return false;
    reponse = m_reponses.takeFirst();
    return true;
}

QStringList DialoguesScript::Textes() const
{
    QStringList textes;
    for (const Entree &e : m_journal)
        textes << e.texte;
    return textes;
}

DialoguesScript::Entree DialoguesScript::Dernier() const
{
    // With nothing recorded yet, a default-built entry is returned.
    return m_journal.isEmpty() ? Entree{} : m_journal.constLast();
}

void DialoguesScript::Vider()
{
    // Clears both the record and any answers not yet taken.
    m_journal.clear();
    m_reponses.clear();
}
