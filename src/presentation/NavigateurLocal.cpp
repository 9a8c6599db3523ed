#include "presentation/NavigateurLocal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

class FiltreRequetes : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &requete) override
    {
        if (!AdresseLocale(requete.requestUrl()))
            requete.block(true);
    }
};

class PageLocale : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &adresse, NavigationType, bool) override { return AdresseLocale(adresse); }
};

// One profile for the whole run, kept in memory only; it outlives every view,
// as the application object owns it.
QWebEngineProfile *profilLocal()
{
    static QPointer<QWebEngineProfile> profil;
    if (!profil) {
        profil = new QWebEngineProfile(QCoreApplication::instance());
        profil->setUrlRequestInterceptor(new FiltreRequetes(profil));
        profil->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings *reglages = profil->settings();
        reglages->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        reglages->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    }
    return profil;
}

} // namespace

bool AdresseLocale(const QUrl &adresse)
{
    const QString schema = adresse.scheme().toLower();
    return schema == QLatin1String("file") || schema == QLatin1String("data");
}

NavigateurLocal::NavigateurLocal(QWidget *parent) : QWebEngineView(parent)
{
    setPage(new PageLocale(profilLocal(), this));
}

void NavigateurLocal::Naviguer(const QString &chemin)
{
    setUrl(QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath()));
}
