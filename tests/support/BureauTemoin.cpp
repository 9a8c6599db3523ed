#include "tests/support/BureauTemoin.h"

#include <QDesktopServices>

namespace support {

namespace {
const char *const schemas[] = {"file", "http", "https"};
}

BureauTemoin::BureauTemoin()
{
    for (const char *schema : schemas)
        QDesktopServices::setUrlHandler(QLatin1String(schema), this, "ouvrir");
}

BureauTemoin::~BureauTemoin()
{
    for (const char *schema : schemas)
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
}

} // namespace support
