#include "app/app_version.h"

#include "app/build_info.h"
#include "app/maker_info.h"

#include <QCoreApplication>

namespace velto::app {

QString appVersionText()
{
    return QStringLiteral(VELTO_PROJECT_VERSION "+" VELTO_BUILD_NUMBER);
}

QString appVersionWithoutBuild()
{
    return QStringLiteral(VELTO_PROJECT_VERSION);
}

void applyApplicationMetadata()
{
    QCoreApplication::setApplicationName(QStringLiteral("VeltoLink"));
    QCoreApplication::setOrganizationDomain(makerDomain());
    QCoreApplication::setApplicationVersion(appVersionText());
}

} // namespace velto::app
