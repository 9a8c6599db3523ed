#pragma once

#include <QObject>
#include <QString>
#include <functional>

// A handler of a file or folder found: the scanner and the full path.
using TScruteEvent = std::function<void(QObject *Sender, const QString &Nom)>;

// Walks a folder and reports, through its events, each file whose name matches one
// of the patterns of Filtre and each sub-folder, depth first, down to MaxPenetration
// levels below Dossier (level 0). Pending events of the application run between the
// entries, so the windows keep working during a long scan.
//
// Entries are taken in name order, letters compared without regard to case: the
// file system of this platform lists them in no defined order, and the content was
// written for a file system that lists folders sorted by name so.
class TScruteDossier : public QObject
{
    Q_OBJECT
public:
    explicit TScruteDossier(QObject *Owner = nullptr);

    // Folder to scan; one trailing "/" is ignored. The default is the root folder.
    QString Dossier = QStringLiteral("/");
    // File name patterns separated by ";" (letters matched without regard to case;
    // "*.*" takes every name, as "*").
    QString Filtre = QStringLiteral("*.*");
    bool SousDossier = true;
    TScruteEvent OnFichier;
    TScruteEvent OnDossier;
    std::function<void(QObject *Sender)> OnCreate; // kept for the windows' descriptions; never raised
    std::function<void(QObject *Sender)> OnExecute;
    std::function<void(QObject *Sender)> OnFinExecute;
    // Deepest level scanned; a negative value means no limit. Read again at each level.
    qint32 MaxPenetration = 10000;

    // One complete scan with the current settings; returns when it is over.
    void Execute();

private:
    void ScruterDossier(int profondeur, QString dossier, const QString &filtre, bool recurse);
    void ScruterFichiers(QString dossier, QString filtre);
};
