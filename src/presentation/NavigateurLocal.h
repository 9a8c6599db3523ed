#pragma once

// The web view of the presentation: it shows the pages of the installation and
// nothing from the network. Every request for an address that is not a local
// file is blocked, links to such addresses lead nowhere, and no new window
// opens. Nothing is kept on disk between runs (no cache, no cookies).

#include <QWebEngineView>

class QUrl;

// True for the addresses the view may reach: local files (and data written
// into the page itself, which comes from no server).
bool AdresseLocale(const QUrl &adresse);

class NavigateurLocal : public QWebEngineView
{
    Q_OBJECT
public:
    explicit NavigateurLocal(QWidget *parent = nullptr);

    // Shows the local file at that path.
    void Naviguer(const QString &chemin);
};
