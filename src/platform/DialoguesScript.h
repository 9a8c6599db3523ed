#pragma once

// The test script of answers of the dialog service (see platform/Dialogues.h).

#include "platform/Couleur.h"
#include "platform/ValeursDialogues.h"

#include <QList>
#include <QString>
#include <QStringList>

// While an object of this class lives, no dialog is shown: each one takes the
// next queued answer (or, when none is left, the answer of a user who cancels
// or closes it) and is recorded in the journal.
class DialoguesScript
{
public:
    enum Genre { Message, Saisie, Couleur, Ouverture, Enregistrement };

    struct Entree
    {
        Genre genre = Message;
        QString titre;
        QString texte; // message or prompt, "\r" kept as written
        TMsgDlgType type = mtCustom;
        QStringList boutons;                           // captions, in display order
        Dialogues::DispositionDeuxBoutons disposition; // of a laid-out two-button dialog
        QString defaut;                                // default answer of an input box
        TColor couleurInitiale = 0;
        QList<TColor> couleursPersonnalisees;
        QString filtre;
        int filterIndex = 0;
        QString defaultExt;
        QString initialDir;
        TOpenOptions options = 0;
        bool remplacementDemande = false; // the save dialog asked before replacing
        // What the dialog gave back.
        TModalResult resultat = mrNone;
        QString reponse; // text or file name
        TColor couleur = 0;
        bool confirme = false;
    };

    DialoguesScript();
    ~DialoguesScript();
    DialoguesScript(const DialoguesScript &) = delete;
    DialoguesScript &operator=(const DialoguesScript &) = delete;

    // Next answers, in the order the dialogs will come.
    void Bouton(TModalResult resultat);  // a message dialog
    void Texte(const QString &texte);    // an input box, confirmed
    void ChoixCouleur(TColor couleur);   // a colour dialog, confirmed
    void Fichier(const QString &chemin); // a file dialog, confirmed
    void Annuler();                      // whatever dialog comes next

    const QList<Entree> &Journal() const { return m_journal; }
    // The texts of every dialog shown, in order.
    QStringList Textes() const;
    // The last dialog shown (an empty entry when none was).
    Entree Dernier() const;
    int ReponsesRestantes() const { return int(m_reponses.size()); }
    void Vider();

    // The script that is active, or nullptr.
    static DialoguesScript *Actif();

    // For the service.
    struct Reponse
    {
        enum Sorte { Bouton, Texte, Couleur, Fichier, Annuler } sorte = Annuler;
        TModalResult resultat = mrNone;
        QString texte;
        TColor couleur = 0;
    };
    bool Prendre(Reponse &reponse);
    // Takes the next answer for a dialog of the given sort; false means
    // "cancelled" (nothing queued, an explicit cancel, or an answer of another
    // sort, which is reported with the dialog's text).
    bool Prendre(Reponse::Sorte sorte, Reponse &reponse, const QString &texte);
    void Noter(const Entree &entree) { m_journal.append(entree); }

private:
    QList<Reponse> m_reponses;
    QList<Entree> m_journal;
    DialoguesScript *m_precedent = nullptr;
};
