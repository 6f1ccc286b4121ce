#pragma once

#include <QString>

namespace velto::app {

// The maker's web site: the environment variable VELTOLINK_SERVICE_URL when set (even to
// nothing), else the address the build was configured with (VELTO_SERVICE_URL); empty when
// there is none, and then neither usage events nor update checks are sent.
QString serviceBaseUrl();
// The base address with `path` ("/a/b.php") appended; empty without a base address.
QString serviceUrl(const QString &path);

// Logs once per run, into the diagnostics log, that no site address is configured (when
// that is so).
void logMissingServiceAddressOnce();

// The operating-system name sent to the maker's site: "windows", "linux", "macos", ...
QString hostPlatformName();

inline constexpr auto kUsageEventsPath = "/veltoLinkStats/track.php";
inline constexpr auto kUpdateCheckPath = "/VeltoLink/update_check.php";

} // namespace velto::app
