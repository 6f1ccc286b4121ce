#pragma once

#include <QString>

namespace velto::app {

// The maker's public web address, shown in the about dialog and the desktop metadata.
inline QString makerWebAddress()
{
    return QStringLiteral("https://veltolink.app");
}

// The copyright line is a translated text; this is its key.
inline constexpr const char *kCopyrightTextKey = "copyright";

// Organisation domain for the platform's application metadata.
inline QString makerDomain()
{
    return QStringLiteral("veltolink.app");
}

} // namespace velto::app
