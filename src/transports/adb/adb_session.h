#pragma once

// The process-wide side of ADB: which adb program is used, every adb run (deadline, one
// retry after the server wakes up), the count of running commands, and stopping the ADB
// server again when it is idle so it does not keep USB devices busy for other programs.
// Also the per-device memories of the transport (DJI RC controllers, devices that need
// the download-copy workaround).

#include "core/command_result.h"
#include "platform/app_paths.h"
#include "platform/cancellation_token.h"
#include "platform/process_runner.h"
#include "transports/adb/adb_executable_resolver.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velto::adb {

struct AdbOptions {
    std::chrono::milliseconds commandDeadline{12000};
    std::chrono::milliseconds killGrace{300};
    // Pause before the single retry of a command that met a starting ADB server.
    std::chrono::milliseconds retryWait{900};
    // The server is stopped this long after the last command: longer while the user has
    // an ADB device selected, because more commands are likely soon.
    std::chrono::milliseconds idleDelayWhenSelected{120000};
    std::chrono::milliseconds idleDelayOtherwise{20000};
    // Where to look for adb; unset means this process' folders and environment.
    std::optional<AdbSearchPlaces> searchPlaces;
    // Also receives every "[ADB] ..." line (the diagnostics log always does).
    std::function<void(const QString &)> logSink;
    // Runs each adb program; unset: runProcess().
    ProcessRunner processRunner;
    // Stop only a server one of our runs started (adb printed "daemon started
    // successfully"): on Linux and macOS the server is shared with scrcpy, Android Studio
    // and the user's own adb, which a kill-server would cut off. Windows keeps stopping it
    // so it never holds a controller's USB interface after the app is gone.
    bool stopOnlyOwnServer = !isWindowsHost();
};

// What one run may change from the session's defaults.
struct AdbRunOptions {
    // Instead of the command deadline (a large file's push or pull needs longer).
    std::optional<std::chrono::milliseconds> deadline;
    // Stops the running adb (terminate, grace, kill) and skips the retry; the result is
    // then exit code 130 with "cancelled" ending stderr.
    CancellationTokenPtr cancellation;
    // Streams standard output here instead of keeping it (ProcessRequest::standardOutputSink);
    // the deadline then counts silence.
    std::function<bool(const QByteArray &chunk)> outputSink;
};

// One per application, made by the transport registry and shared by whatever runs adb
// there; tests make their own. Lives on the GUI thread. Its coroutines keep the session
// alive until they end.
class AdbSession : public QObject, public std::enable_shared_from_this<AdbSession> {
    Q_OBJECT
public:
    static std::shared_ptr<AdbSession> create(AdbOptions options = {});
    ~AdbSession() override;

    const AdbOptions &options() const { return m_options; }

    // Runs one adb command: resolves the program, applies the deadline, retries once when
    // the server was only starting. Never throws for the command's sake: 127 when adb
    // cannot be found or started, 124 on the deadline (the time-out text ends stderr), 130
    // when cancelled. A command that arrives while the server is being stopped waits for
    // that to end, so it starts a fresh server instead of meeting a dying one.
    QCoro::Task<CommandResult> runAdb(QString executableName, QStringList arguments,
                                      bool binaryStdout = false, AdbRunOptions runOptions = {});

    // The home screen tells us whether the selected device is an ADB one; the idle delay
    // follows.
    void setSelectedDeviceUsesAdb(bool usesAdb);
    bool selectedDeviceUsesAdb() const { return m_selectedDeviceUsesAdb; }
    // Off: the idle timer never stops the server (the command-line tool, which may share
    // the server with the window). On by default.
    void setIdleShutdownEnabled(bool enabled);
    // Stops the server now unless a command is running (before a browser is opened).
    QCoro::Task<void> shutdownServerIfIdle();
    // Stops the server now, running commands or not (application exit). Never throws.
    QCoro::Task<void> shutdownServerIfRunning();

    int activeCommands() const { return m_activeCommands; }
    bool shutdownRunning() const { return m_shutdownsRunning > 0; }
    bool idleShutdownPending() const { return m_idleTimer.isActive(); }
    // The delay the pending idle shutdown was given.
    std::chrono::milliseconds idleShutdownDelay() const { return m_idleTimer.intervalAsDuration(); }
    const AdbExecutableResolver &resolver() const { return m_resolver; }
    // The adb program the last run started (empty before the first).
    const QString &lastExecutable() const { return m_lastExecutable; }

    // Whether one of our runs started the server and no kill-server of ours has stopped
    // it since.
    bool startedServer() const { return m_startedServer; }
    // What the last device listing saw but could not list (adbListingHints).
    const QStringList &listingHints() const { return m_listingHints; }
    void setListingHints(QStringList hints) { m_listingHints = std::move(hints); }

    bool isDjiRcController(const QString &serial) const { return m_djiRcSerials.contains(serial); }
    // The last listing's DJI RC controllers replace the previous ones.
    void replaceDjiRcControllers(QSet<QString> serials) { m_djiRcSerials = std::move(serials); }
    bool prefersDownloadCopy(const QString &serial) const
    {
        return m_preferDownloadCopy.contains(serial);
    }
    // True when the device was not remembered yet.
    bool rememberDownloadCopy(const QString &serial);

    void log(const QString &line) const;
    void logError(const QString &label, const QString &errorText) const;

signals:
    // The last running kill-server has ended.
    void shutdownsSettled();
    // A run got an answer from the server (exit status 0): a server is up.
    void serverReached();

private:
    struct Run {
        CommandResult result;
        bool started = true;
    };

    explicit AdbSession(AdbOptions options);
    AdbSearchPlaces searchPlaces() const;
    QCoro::Task<CommandResult> resolveAndRun(QString executableName, QStringList arguments,
                                             bool binaryStdout, AdbRunOptions runOptions);
    QCoro::Task<Run> runWithDeadline(QString executable, QStringList arguments, bool binaryStdout,
                                     AdbRunOptions runOptions);
    void noteServerStart(const ProcessOutcome &outcome, bool binaryStdout);
    QCoro::Task<void> waitForShutdowns();
    void scheduleIdleShutdown();
    void onIdleTimeout();
    QCoro::Task<void> shutdown(QString reason);

    AdbOptions m_options;
    AdbExecutableResolver m_resolver;
    QString m_lastExecutable;
    int m_activeCommands = 0;
    int m_shutdownsRunning = 0;
    QTimer m_idleTimer;
    bool m_selectedDeviceUsesAdb = false;
    bool m_idleShutdownEnabled = true;
    bool m_startedServer = false;
    QStringList m_listingHints;
    QSet<QString> m_djiRcSerials;
    QSet<QString> m_preferDownloadCopy;
};

} // namespace velto::adb
