#include "app/transfers/release_before_download.h"

#include "platform/error_hooks.h"
#include "transports/transport_registry.h"

namespace velto::app {

void releaseTransportsBeforeDownloadPage(TransportRegistry &registry, const QString &address)
{
    if (!address.contains(QStringLiteral("download"), Qt::CaseInsensitive))
        return;
    for (ConnectionType kind : registry.kinds())
        runDetached(registry.transportFor(kind)->releaseIfIdle(),
                    QStringLiteral("release before download"));
}

} // namespace velto::app
