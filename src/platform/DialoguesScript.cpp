#include "platform/DialoguesScript.h"

namespace {

DialoguesScript *scriptActif = nullptr;

} // namespace

DialoguesScript::DialoguesScript() : m_precedent(scriptActif)
{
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

bool DialoguesScript::Prendre(Reponse &reponse)
{
    if (m_reponses.isEmpty())
        return false;
    reponse = m_reponses.takeFirst();
    return true;
}

bool DialoguesScript::Prendre(Reponse::Sorte sorte, Reponse &reponse, const QString &texte)
{
    if (!Prendre(reponse))
        return false;
    if (reponse.sorte == Reponse::Annuler)
        return false;
    if (reponse.sorte != sorte) {
        qWarning("DialoguesScript: the queued answer does not fit the dialog \"%s\"; taken as cancel",
                 qUtf8Printable(texte));
        return false;
    }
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
    return m_journal.isEmpty() ? Entree{} : m_journal.constLast();
}

void DialoguesScript::Vider()
{
    m_journal.clear();
    m_reponses.clear();
}
