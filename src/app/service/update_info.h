#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velto::app {

// The maker's answer to an update check.
struct UpdateInfo {
    bool updateAvailable = false;
    bool mandatory = false;
    QString latestVersion;
    QString downloadUrl;
    QString title;
    QString message;

    bool operator==(const UpdateInfo &) const = default;
};

// Parses an answer body: strict UTF-8 holding a JSON object; anything else gives nothing.
// Flags are booleans as sent, or texts/numbers reading "1", "true" or "yes" in any case;
// texts are the members' text form, "" when absent.
std::optional<UpdateInfo> parseUpdateInfo(const QByteArray &body);

} // namespace velto::app
