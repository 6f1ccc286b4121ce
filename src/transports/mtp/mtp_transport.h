#pragma once

#include "platform/app_paths.h"
#include "transports/device_transport.h"
#include "transports/mtp/mtp_courier_client.h"
#include "transports/mtp/wpd_action_runner.h"
#include "transports/mtp/wpd_session.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace velto {

struct MtpTransportOptions {
    // Where mtp_courier is looked for and how long its runs may take.
    mtp::MtpCourierOptions courier;
    // Applies to every WPD action script run.
    mtp::WpdActionRunOptions wpdActions;
    // Folders whose sub-folders are probed as mounted Android storage. nullopt: this
    // system's usual places (drive letters D: to Z: on Windows; GVFS, /media/<user>,
    // /run/media/<user> and /Volumes elsewhere).
    std::optional<QStringList> mountSearchFolders;
    // Outside Windows there is no "This PC" to ask: portable devices are looked for only
    // when a PowerShell is found, and a failing "devices" action means "none" so the
    // mounted-storage probe still runs. On Windows the failure is raised.
    bool portableDevicesOptional = !isWindowsHost();
    // Outside Windows: after mounted storage, the devices mtp_courier lists through libmtp
    // that no GVFS mount serves ("mtp-lib:" devices).
    bool libmtpDevices = !isWindowsHost();
    // The queue, shell and mtp_courier memory of the portable-device side; null: the
    // transport makes its own (the registry's transport is the application's only one).
    mtp::WpdSessionPtr session;
};

// The DeviceTransport for Android phones and DJI controllers in file-transfer (MTP) mode.
//
// Two kinds of device, told apart by id (transports/mtp/mtp_device_id.h):
// - "mtp-wpd:" portable devices, reached through the WPD action script (a PowerShell
//   script driving the Windows Shell's "This PC"; every run goes through the session's
//   queue, strictly in call order) and, for reading bytes, overwriting an existing file
//   and scanning for missions, through mtp_courier when it is installed, with the script
//   as the fallback;
// - "mtp-fs:" storage mounted as a folder (a drive letter on Windows; a GVFS, /media,
//   /run/media or /Volumes mount elsewhere), reached with plain file operations run off
//   the event loop;
// - "mtp-lib:" phones that only libmtp reaches (Linux without GVFS's MTP mounts): every
//   step is an mtp_courier run (read, overwrite, scan); folder listing, folder creation
//   and deletion are not available there and raise RemoteFileError, times are nullopt.
//
// Remote paths are Android storage paths ("/sdcard/Android/data/..."); each kind maps them
// onto its own storage. Script failures arrive as StateError ("Windows WPD bridge ..."),
// steps whose reply lacks `ok` true as RemoteFileError ("MTP push failed", ...), an
// unstartable PowerShell or overwrite tool as CommandFailure. The transport holds no
// per-device state and may be used from any number of coroutines at once; it must be
// used from the thread running the Qt event loop.
class MtpTransport : public DeviceTransport {
public:
    explicit MtpTransport(MtpTransportOptions options = {});

    // Portable devices first; only when there are none, mounted storage (only phone-like
    // roots, see isPhoneMountRoot), then libmtp devices no mount serves. Names begin
    // with "MTP "; a portable device without an Android folder is named
    // "MTP <name> (generic)"; iPhones, iPads and iPods are skipped (the iOS transport
    // serves them).
    QCoro::Task<QList<Device>> getConnectedDevices() override;
    // libmtp devices of the last listing that another program holds and no mount serves.
    QStringList connectionHints() const override { return *m_hints; }
    QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) override;
    QCoro::Task<bool> fileExists(Device device, QString remotePath) override;
    QCoro::Task<bool> directoryExists(Device device, QString remotePath) override;
    QCoro::Task<void> createDirectory(Device device, QString remotePath) override;
    QCoro::Task<void> pullFile(Device device, QString localPath, QString remotePath) override;
    // On a portable device an existing file is replaced by mtp_courier when installed,
    // otherwise (or when it fails) by the script's upload, which keeps the name.
    QCoro::Task<void> pushFile(Device device, QString localPath, QString remotePath) override;
    // Portable device: bytes from mtp_courier (nullopt when it gives none), else from the
    // script's pull, which may give an empty array and raises when the action fails.
    QCoro::Task<std::optional<QByteArray>> readFileBytes(Device device,
                                                         QString remotePath) override;
    QCoro::Task<void> deleteFile(Device device, QString remotePath) override;
    QCoro::Task<std::optional<QDateTime>> getLastModified(Device device,
                                                          QString remotePath) override;
    // Mounted storage: touches an existing file. Portable devices: does nothing.
    QCoro::Task<void> setFileModifiedNow(Device device, QString remotePath) override;
    // Stops the PowerShell and mtp_courier runs of later operations (a cancelled
    // mtp_courier replace does not fall back to the script).
    void setCancellation(CancellationTokenPtr token) override;

    // The DJI Fly missions of a portable device, as records with the keys `uuid`,
    // `missionPath`, `previewPath` (text or null), `previewAvailable`, `unixSeconds`
    // (number or null) and `waypointRoot`; only the first candidate root (or package
    // waypoint folder) holding missions is read. `candidateRoots` are storage-relative
    // roots tried first, in order (e.g. the one that held missions last time). An empty
    // list for mounted storage. mtp_courier's answer is final when it gives one, even
    // an empty one; otherwise the script scans.
    QCoro::Task<QList<QVariantMap>> scanWindowsDjiMissions(Device device,
                                                           QStringList candidateRoots);
    // scanWindowsDjiMissions().
    bool canScanMissions() const override { return true; }
    QCoro::Task<QList<QVariantMap>> scanMissions(Device device,
                                                 QStringList candidateRoots) override;

    // "mtp-lib:" phones: the scan and every found mission file in one mtp_courier run
    // (scan-with-files). Nothing for the other kinds, and when the courier gave no records
    // (an older courier without the command): the plain scan then answers.
    QCoro::Task<std::optional<ScannedMissionsWithFiles>>
    scanMissionsWithFiles(Device device, QStringList candidateRoots, ScanRecordsSink onRecords,
                          MissionFileSink sink) override;

    // Passed to both scanners: packages and waypoint folder names, in search order.
    static QStringList djiPackages();
    static QStringList waypointFolderNames();

private:
    // Static: operations copy the options into their frames and never touch the
    // transport after they first suspend.
    static QCoro::Task<QList<Device>> getWindowsWpdDevices(MtpTransportOptions options);
    // One look at the mounts: every candidate root, and the phones among them.
    struct MountedStorage {
        QStringList roots;
        QList<Device> devices;
    };
    static QCoro::Task<MountedStorage> getMountedStorageDevices(MtpTransportOptions options);
    // `mountRoots`: the listing's mounts, to leave out the phones a GVFS mount serves.
    static QCoro::Task<QList<Device>> getLibmtpDevices(MtpTransportOptions options,
                                                       QStringList mountRoots,
                                                       std::shared_ptr<QStringList> hints);

    MtpTransportOptions m_options;
    // Written by getConnectedDevices' frame, which keeps its own reference.
    std::shared_ptr<QStringList> m_hints;
};

} // namespace velto
