#include "platform/VerrouInstance.h"

#include "platform/DossierAMoiSeul.h"

#include <QStandardPaths>

namespace {

QString dossierDuVerrou(const QString &motProduit)
{
    const QString runtime = LieuAMoiSeul(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!runtime.isEmpty())
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : CreerDossierAMoiSeul(cache + QLatin1Char('/') + motProduit);
}

} // namespace

VerrouInstance::VerrouInstance(const QString &motProduit)
{
    const QString dossier = dossierDuVerrou(motProduit);
    if (dossier.isEmpty())
        return;
    m_verrou = std::make_unique<QLockFile>(dossier + QLatin1Char('/') + motProduit + QStringLiteral(".lock"));
    // Never stale by age: only a lock whose process has gone is taken over.
    m_verrou->setStaleLockTime(0);
    // Any outcome but another instance holding it goes on.
    m_acquis = m_verrou->tryLock(0) || m_verrou->error() != QLockFile::LockFailedError;
}

QString VerrouInstance::Chemin() const
{
    return m_verrou ? m_verrou->fileName() : QString();
}
