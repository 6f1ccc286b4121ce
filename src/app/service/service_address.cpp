#include "app/service/service_address.h"

#include "platform/startup_diagnostics.h"

#include <QSysInfo>

#ifndef VELTO_SERVICE_URL
#define VELTO_SERVICE_URL ""
#endif

namespace velto::app {

QString serviceBaseUrl()
{
    if (qEnvironmentVariableIsSet("VELTOLINK_SERVICE_URL"))
        return qEnvironmentVariable("VELTOLINK_SERVICE_URL").trimmed();
    return QStringLiteral(VELTO_SERVICE_URL).trimmed();
}

QString serviceUrl(const QString &path)
{
    QString base = serviceBaseUrl();
    if (base.isEmpty())
        return {};
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

void logMissingServiceAddressOnce()
{
    static bool logged = false;
    if (logged || !serviceBaseUrl().isEmpty())
        return;
    logged = true;
    diagLog(QStringLiteral("[LIFECYCLE] No service address configured: usage events and update "
                           "checks are not sent."));
}

QString hostPlatformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    return QSysInfo::productType() == QLatin1String("android") ? QStringLiteral("android")
                                                               : QStringLiteral("linux");
#endif
}

} // namespace velto::app
