#pragma once

// The web view of the presentation: it shows the description page of a
// mechanism and what that page takes from the mechanism's own folder, and
// nothing else. The page's scripts do not run, every request for a file
// outside that folder (its symbolic links resolved first) or for anything that
// is not a local file is blocked, and the engine opens no network path at all
// (no WebRTC, no background traffic, no name look-up). Nothing is kept on disk
// between runs (no cache, no cookies). Its context menu is French and holds
// only what works on such a page.

#include <QWebEngineView>

class QMenu;
class QUrl;
class QWebEngineProfile;

// The mechanism's folder of a description page: the folder above the page's
// own presentation folder, with its symbolic links resolved; empty when the
// page's folder does not exist.
QString DossierDuMecanisme(const QString &cheminPage);

// True when that address is a local file that lies, once its symbolic links
// are resolved, below `dossier` (a folder whose links are resolved already).
// Any other address, and a file that does not exist, is refused.
bool AdresseDansDossier(const QUrl &adresse, const QString &dossier);

class NavigateurLocal : public QWebEngineView
{
    Q_OBJECT
public:
    explicit NavigateurLocal(QWidget *parent = nullptr);

    // Shows the local page at that path; from then on, the page reaches only
    // the files of its mechanism's folder.
    void Naviguer(const QString &chemin);

    // The folder the view may read, empty before the first page.
    QString DossierPermis() const;

    // The menu a right click on the page shows, from what the page can do now
    // (the last click's selection, the history); the caller owns it.
    QMenu *CreerMenuContextuel();

    // Starts the web engine on the view's profile ahead of the first page (the
    // engine's start and its first renderer take seconds), so that the first
    // description page shows at once. Idempotent; the warmed engine is the
    // confined one every view uses.
    static void PreparerMoteur();

    // The profile every view of the program shares, confined as above.
    static QWebEngineProfile *Profil();

protected:
    void contextMenuEvent(QContextMenuEvent *evenement) override;
};
