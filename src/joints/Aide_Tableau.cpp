// The table of degrees of freedom: six buttons, blocked (red cross) or free
// (green tick), and the count in the corner cell, which the pupil may switch
// between 2 and 1 for a translation and the rotation along the same axis.
#include "joints/Aide.h"

#include "platform/TBitBtn.h"

void TFormAide::AfficherInitialisation()
{
    BoutonsInitialisation();
    DegresDeLibertes();
    AfficherEdition();
}

void TFormAide::BoutonsInitialisation()
{
    for (TBitBtn *b : Boutons())
        BoutonInitialisation(b);
}

void TFormAide::BoutonInitialisation(TBitBtn *bouton)
{
    bouton->SetKind(bkCancel);
    bouton->SetTag(0);
    // The stock kind's caption and modal result are not the table's.
    bouton->SetCaption(QString());
    bouton->SetModalResult(mrNone);
}

void TFormAide::BoutonEdition(QObject *Sender)
{
    auto *b = qobject_cast<TBitBtn *>(Sender);
    if (!b)
        return;
    if (b->Tag() == 1) {
        b->SetKind(bkCancel);
        b->SetTag(0);
    } else {
        b->SetKind(bkOK);
        b->SetTag(1);
    }
    b->SetCaption(QString());
    b->SetModalResult(mrNone);
    DegresDeLibertes();
    AfficherEdition();
}

QString TFormAide::CodeTableau() const
{
    QString code;
    for (const TBitBtn *b : Boutons())
        code += QString::number(b->Tag());
    return code;
}

void TFormAide::DegresDeLibertes()
{
    const QString code = CodeTableau();
    PanelDl->SetCaption(QString::number(CompterDl(code)));
    QObject::disconnect(m_clicPanelDl);
    if (CodeSpecial(code)) {
        PanelDl->SetFontColor(Qt::red);
        PanelDl->setCursor(Qt::PointingHandCursor);
        m_clicPanelDl = connect(PanelDl, &TPanel::Click, this, [this] { PanelDlClick(PanelDl); });
    } else {
        PanelDl->SetFontColor(Qt::black);
        PanelDl->unsetCursor();
    }
}

void TFormAide::PanelDlClick(QObject *)
{
    PanelDl->SetCaption(PanelDl->Caption() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
    AfficherEdition();
}
