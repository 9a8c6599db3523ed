#include "commun/demarrage/Programme.h"

#include <QCoreApplication>

QString DossierProgramme()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}
