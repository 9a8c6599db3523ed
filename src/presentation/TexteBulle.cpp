#include "presentation/TexteBulle.h"

QString TexteBulle(const TZone &zone)
{
    return QStringLiteral("Repère : ") + zone.Repere + QLatin1Char('\r') + QStringLiteral("Nombre : ") + zone.Nombre +
           QLatin1Char('\r') + QStringLiteral("Désignation : ") + zone.Designation + QLatin1Char('\r') +
           QStringLiteral("Matière : ") + zone.Matiere + QLatin1Char('\r') + QStringLiteral("Observation : ") +
           zone.Observation;
}
