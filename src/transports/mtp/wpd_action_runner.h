#pragma once

#include "platform/cancellation_token.h"
#include "transports/mtp/wpd_session.h"

#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace velto::mtp {

// Environment variables through which an action reaches the script. The payload never
// travels any other way: values (paths, names) are data for the script, never script text.
inline constexpr auto kWpdActionVariable = "VELTOLINK_WPD_ACTION";
inline constexpr auto kWpdPayloadVariable = "VELTOLINK_WPD_PAYLOAD_B64";

struct WpdActionRunOptions {
    // A hung PowerShell would hold the session's queue forever; past this the run is
    // terminated and, having printed no reply, fails like any run without one. The
    // script's own waits end within about 140 s.
    std::optional<std::chrono::milliseconds> deadline = std::chrono::minutes(10);
    // Stops the run (terminate, grace, kill); a stopped run has no reply and fails.
    CancellationTokenPtr cancellation;
};

// The WPD action script as embedded in the application.
QString wpdActionScriptText();

// Runs one action of the WPD action script ("devices", "exists", "list-dirs", "mtime",
// "mkdirp", "push", "pull", "rm", "scan-dji-missions") and returns its result map (see
// interpretWpdReply) with the session's shell. Runs are queued in the session and start
// strictly in call order. Throws StateError for a run without a reply or with a failure
// reply, and CommandFailure (code 127) when PowerShell cannot be started.
QCoro::Task<QVariantMap> runWindowsWpdAction(WpdSessionPtr session, QString action,
                                             QVariantMap payload = {},
                                             WpdActionRunOptions options = {});

} // namespace velto::mtp
