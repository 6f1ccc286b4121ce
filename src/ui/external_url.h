#pragma once

#include <QString>
#include <QUrl>

namespace velto::ui {

// True for an absolute http or https address with a host; everything else (file:,
// javascript:, custom schemes, relative or malformed text) is refused.
bool isOpenableExternalUrl(const QUrl &url);

// The one way the app opens an address in the user's browser: checked with
// isOpenableExternalUrl, then handed to QDesktopServices (never to a command shell, so an
// address from a server cannot become a command). False when refused or not opened.
bool openExternalUrl(const QString &address);

} // namespace velto::ui
