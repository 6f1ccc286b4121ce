#pragma once

#include "platform/process_runner.h"
#include "transports/device_transport.h"
#include "transports/ios/afc_output.h"
#include "transports/ios/afc_program.h"
#include "transports/ios/apple_usb_checks.h"

#include <QProcessEnvironment>

#include <chrono>
#include <memory>
#include <optional>

namespace velto {

class IosToolsSetup;

struct IosAfcTransportOptions {
    // Tool names started when the tools setup recorded no paths (found through PATH).
    QString ideviceIdTool = QStringLiteral("idevice_id");
    QString ideviceNameTool = QStringLiteral("idevicename");
    QString afcclientTool = QStringLiteral("afcclient");
    // Our own afc_courier, tried in order when afcclient is not found (Debian ships none).
    // Unset: defaultOwnAfcToolCandidates() (beside the application, then on PATH; none on
    // Windows).
    std::optional<QStringList> ownAfcToolCandidates;
    // The app whose Documents container every AFC run opens.
    QString appId = QLatin1String(afc::kDjiFlyAppId);

    // "idevicename" and the other helper runs.
    std::chrono::milliseconds toolDeadline{15000};
    // "idevice_id -l".
    std::chrono::milliseconds deviceListDeadline{30000};
    // Each afcclient command unless the operation names another.
    std::chrono::milliseconds afcDeadline{30000};
    // The one "ls" of scanDjiFlyMissions.
    std::chrono::milliseconds scanDeadline{75000};
    std::chrono::milliseconds killGrace{250};

    // How the Apple device and driver checks run (deadlines, Linux sysfs root).
    AppleUsbCheckOptions appleChecks;
    // Whether bare tool names are looked up with Windows' "where" rather than on PATH.
    bool useWhereCommand = false;
    // Runs each tool; unset: runProcess().
    ProcessRunner processRunner;
    // The tools setup to use; null: the transport makes one with the default configuration
    // (the registry's transport is the application's only one, so it runs once per start).
    std::shared_ptr<IosToolsSetup> toolsSetup;
};

// DeviceTransport for iPhones and iPads running DJI Fly. Each operation runs the
// libimobiledevice tools: idevice_id/idevicename to find devices, and one afcclient
// process per command inside DJI Fly's Documents container (house arrest), so remote
// paths are relative to that container ("Documents/wayline_mission/...").
//
// Where the system has no afcclient (Debian 12's libimobiledevice is older than it), our
// own afc_courier answers the same command lines.
//
// Success is read from the output and the exit status: an output holding "error:" is a
// failure (CommandFailure, code 1), "not found"/"(8)" a missing path, and a non-zero exit
// status without such text a failure too. Our tool's status 3 (the container could not be
// opened: iPhone locked, not trusted, usbmuxd not running) is a StateError carrying its
// message. A command that passes its deadline is a CommandFailure with code 124; a
// program that cannot be started one with code 127.
//
// When the tools cannot be used, getConnectedDevices tells the home screen why, with
// coded StateErrors: on Windows IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING (Apple device
// attached, driver package missing) and IOS_AFC_WINDOWS_TOOLS_MISSING (Apple device
// attached, tools missing); on Linux, where sysfs shows an iPhone or iPad (by its USB ids),
// IOS_AFC_SYSTEM_TOOLS_MISSING when idevice_id, the AFC program or usbmuxd is missing.
// Without such a device the list is just empty.
//
// All operations run on the event loop's thread; separate operations are not serialised
// against each other. The transport must outlive its running operations.
class IosAfcTransport : public DeviceTransport {
public:
    explicit IosAfcTransport(IosAfcTransportOptions options = {});

    // Devices listed by "idevice_id -l", named by "idevicename" (the UDID when that
    // gives nothing). Ids are "ios-afc:" + UDID.
    QCoro::Task<QList<Device>> getConnectedDevices() override;
    // Sub-folder names from "ls -l"; empty when the folder is missing.
    QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) override;
    QCoro::Task<bool> fileExists(Device device, QString remotePath) override;
    QCoro::Task<bool> directoryExists(Device device, QString remotePath) override;
    // "mkdir" of every prefix of the path; "exists" answers are fine.
    QCoro::Task<void> createDirectory(Device device, QString remotePath) override;
    QCoro::Task<void> pullFile(Device device, QString localPath, QString remotePath) override;
    // "put" to ".veltolink_push_<ms>_<pid>.tmp" beside the target, its size checked, then
    // "mv" over the target, so a write cut off half-way never leaves the target cut short
    // (the temporary file is removed on failure). Such files of runs that ended (killed)
    // are removed first, from the target's folder.
    QCoro::Task<void> pushFile(Device device, QString localPath, QString remotePath) override;
    // Pulls into a fresh "veltolink_ios_<pid>_" temporary folder, deleted afterwards (and
    // those of runs that ended without removing theirs before it); nullopt for an empty or
    // missing file.
    QCoro::Task<std::optional<QByteArray>> readFileBytes(Device device,
                                                         QString remotePath) override;
    // A missing file is fine.
    QCoro::Task<void> deleteFile(Device device, QString remotePath) override;
    // "info"'s st_mtime in local time, to the millisecond.
    QCoro::Task<std::optional<QDateTime>> getLastModified(Device device,
                                                          QString remotePath) override;
    // AFC cannot set times: does nothing.
    QCoro::Task<void> setFileModifiedNow(Device device, QString remotePath) override;

    // DJI Fly's waypoint missions in one "ls" of "Documents/wayline_mission" (75 s
    // deadline): one mission scan record per UUID-named folder, in listing order, each
    // claiming a ".jpg" preview under "map_preview" without checking it, and with a null
    // "unixSeconds" (see afc::missionRecordsFromNames for the keys). Empty when the
    // folder is missing.
    QCoro::Task<QList<QVariantMap>> scanDjiFlyMissions(Device device);
    // scanDjiFlyMissions(); the roots are DJI Fly's one folder here.
    bool canScanMissions() const override { return true; }
    QCoro::Task<QList<QVariantMap>> scanMissions(Device device,
                                                 QStringList candidateRoots) override;
    // Our afc_courier only: every mission file of the folder in one "missions" run, each
    // handed on as it arrives (a skipped one, logged, without bytes) with its date. A
    // missing folder has none. False without our tool (afcclient has no such command,
    // nothing is run) or when the answer broke off.
    QCoro::Task<bool> streamMissionFiles(Device device, QString root,
                                         MissionFileSink sink) override;
    // The same run; the courier names the missions before their files.
    QCoro::Task<bool> streamListedMissionFiles(Device device, QString root,
                                               MissionNamesSink onListed,
                                               MissionFileSink sink) override;

    // Runs each command text as its own afcclient process ("--udid", UDID,
    // "--documents", app id, "--", the command's words) and gives the non-empty
    // normalised outputs joined by "\n". The deadline defaults to options.afcDeadline.
    QCoro::Task<QString> runAfcCommands(Device device, QStringList commands,
                                        std::optional<std::chrono::milliseconds> deadline = {});

    const IosAfcTransportOptions &options() const { return m_options; }

    // Later operations stop their afcclient runs when the token fires.
    void setCancellation(CancellationTokenPtr token) override;

private:
    struct ToolRun {
        int exitCode = 0;
        QString stdoutText;
        QString stderrText;
    };

    // What an operation needs, copied into its frame: operations are static coroutines
    // that never touch the transport once they have started.
    struct Context {
        IosAfcTransportOptions options;
        CancellationTokenPtr cancellation;

        IosToolsSetup &toolsSetup() const;
        AfcProgramChoice afcProgram() const;
        QString afcclientProgram() const { return afcProgram().program; }
        QString ideviceIdProgram() const;
        QString ideviceNameProgram() const;
        QProcessEnvironment afcEnvironment() const;
        void throwIfAfcFailed(const QString &commandWord, const QString &output) const;
    };
    Context context() const;

    static QCoro::Task<bool> commandAvailable(Context ctx, QString program);
    static QCoro::Task<ToolRun> runTool(Context ctx, QString program, QStringList arguments,
                                        std::chrono::milliseconds deadline);
    static QCoro::Task<QString> readDeviceName(Context ctx, QString udid);
    static QCoro::Task<QList<Device>> listDevices(Context ctx);
    static QCoro::Task<QString> runAfc(Context ctx, Device device, QStringList commands,
                                       std::optional<std::chrono::milliseconds> deadline);
    static QCoro::Task<QString> runAfcCommandsWindows(Context ctx, QString udid,
                                                      QStringList commands,
                                                      std::chrono::milliseconds deadline);
    static QCoro::Task<QString> runOne(Context ctx, Device device, QString command,
                                       std::optional<std::chrono::milliseconds> deadline = {});
    static QCoro::Task<QList<afc::AfcEntry>> listEntries(Context ctx, Device device,
                                                         QString remotePath);
    static QCoro::Task<std::optional<afc::AfcStat>> stat(Context ctx, Device device,
                                                         QString remotePath);
    static QCoro::Task<QStringList> listNamesFast(Context ctx, Device device);

    static QCoro::Task<QStringList> listDirectoriesWith(Context ctx, Device device,
                                                        QString remotePath);
    static QCoro::Task<bool> fileExistsWith(Context ctx, Device device, QString remotePath);
    static QCoro::Task<bool> directoryExistsWith(Context ctx, Device device, QString remotePath);
    static QCoro::Task<void> createDirectoryWith(Context ctx, Device device, QString remotePath);
    static QCoro::Task<void> pullFileWith(Context ctx, Device device, QString localPath,
                                          QString remotePath);
    // Removes our temporary files in `folder` that ended runs left (see pushFile).
    static QCoro::Task<void> removeStaleTemporaries(Context ctx, Device device, QString folder);
    static QCoro::Task<void> pushFileWith(Context ctx, Device device, QString localPath,
                                          QString remotePath);
    static QCoro::Task<std::optional<QByteArray>> readFileBytesWith(Context ctx, Device device,
                                                                    QString remotePath);
    static QCoro::Task<void> deleteFileWith(Context ctx, Device device, QString remotePath);
    static QCoro::Task<std::optional<QDateTime>> getLastModifiedWith(Context ctx, Device device,
                                                                     QString remotePath);
    static QCoro::Task<QList<QVariantMap>> scanDjiFlyMissionsWith(Context ctx, Device device);
    static QCoro::Task<bool> streamMissionFilesWith(Context ctx, Device device, QString root,
                                                    MissionNamesSink onListed,
                                                    MissionFileSink sink);

    IosAfcTransportOptions m_options;
    CancellationTokenPtr m_cancellation;
};

} // namespace velto
