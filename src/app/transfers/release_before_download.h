#pragma once

#include <QString>

namespace velto {
class TransportRegistry;
}

namespace velto::app {

// Before the transfer gates open `address` in the browser: a download page (its address
// contains "download", any case) first lets every idle transport of `registry` release its
// tools (an idle adb server stops), so an installer can replace them. Other addresses
// change nothing. Runs in the background; the registry must outlive it.
void releaseTransportsBeforeDownloadPage(TransportRegistry &registry, const QString &address);

} // namespace velto::app
