#include "ui/external_url.h"

#include "platform/startup_diagnostics.h"

#include <QDesktopServices>

namespace velto::ui {

bool isOpenableExternalUrl(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool openExternalUrl(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!isOpenableExternalUrl(url)) {
        diagLog(QStringLiteral("[UI] refused to open address: ") + address.left(200));
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace velto::ui
