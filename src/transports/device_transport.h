#pragma once

#include "core/device.h"
#include "platform/cancellation_token.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto {

// One sub-folder of a waypoint root as a one-pass listing saw it (DJI Fly's layout:
// "<root>/<name>/<name>.kmz", previews in "<root>/map_preview/<name>/<name>.<ext>").
struct WaypointRootFolder {
    QString name;
    // "<name>/<name>.kmz" is a regular file.
    bool hasMissionFile = false;
    // Modification times; absent when unreadable (the folder's is only read when the
    // mission file's is not).
    std::optional<QDateTime> missionFileTime;
    std::optional<QDateTime> folderTime;
    // The first of "jpg", "jpeg", "png" that exists as a preview file; empty for none.
    QString previewExtension;
};

struct WaypointRootListing {
    bool rootExists = false;
    // In the order a folder listing gives them; only names shaped like mission UUIDs.
    QList<WaypointRootFolder> folders;
};

// One mission file of a waypoint root as a streamed read delivered it.
struct StreamedMissionFile {
    QString uuid;
    // Absent when the device could not give it (unreadable, larger than any mission).
    std::optional<QByteArray> bytes;
    // The mission file's modification time, else its folder's (local time), where the
    // stream tells it; absent otherwise.
    std::optional<QDateTime> modifiedAt;
};
using MissionFileSink = std::function<void(StreamedMissionFile)>;
// The UUIDs of a waypoint root's mission folders, in the stream's order.
using MissionNamesSink = std::function<void(const QStringList &)>;

// What a scan that also streamed the found missions' files gave.
struct ScannedMissionsWithFiles {
    // As scanMissions() gives them.
    QList<QVariantMap> records;
    // Every record's file went to the sink (possibly as unreadable); false: the stream broke
    // off, and the files not handed over are for the caller to read one by one.
    bool filesComplete = false;
};
using ScanRecordsSink = std::function<void(const QList<QVariantMap> &)>;

// One way of reaching devices (ADB, MTP, AFC). Every operation is a coroutine on the Qt
// event loop; arguments are taken by value because they must outlive the first
// suspension. Remote paths use "/" separators. Failures are raised as CommandFailure,
// RemoteFileError or StateError (core/errors.h); "nothing" results are not failures.
// Transports are owned by the TransportRegistry and live as long as the application.
//
// Beyond the eleven file operations a transport may offer faster ways to see DJI Fly's
// missions and has a say in the life of what it keeps running in the background; the
// defaults do nothing, so callers fall back to walking the folders.
class DeviceTransport {
public:
    virtual ~DeviceTransport() = default;

    // Devices reachable now, in the order found; may raise a coded StateError when a
    // device is present but unusable.
    virtual QCoro::Task<QList<Device>> getConnectedDevices() = 0;
    // Bare names of the immediate sub-folders; empty when the folder is missing.
    virtual QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) = 0;
    // True only for an existing regular file.
    virtual QCoro::Task<bool> fileExists(Device device, QString remotePath) = 0;
    // True only for an existing folder.
    virtual QCoro::Task<bool> directoryExists(Device device, QString remotePath) = 0;
    // Creates the folder and missing parents; an existing folder is fine.
    virtual QCoro::Task<void> createDirectory(Device device, QString remotePath) = 0;
    // Copies the remote file over the local path. Local path first.
    virtual QCoro::Task<void> pullFile(Device device, QString localPath, QString remotePath) = 0;
    // Writes the local file over the remote path. Local path first.
    virtual QCoro::Task<void> pushFile(Device device, QString localPath, QString remotePath) = 0;
    // The whole content; nullopt when missing, unreadable or empty.
    virtual QCoro::Task<std::optional<QByteArray>> readFileBytes(Device device,
                                                                 QString remotePath) = 0;
    // A missing file is not an error.
    virtual QCoro::Task<void> deleteFile(Device device, QString remotePath) = 0;
    // Local time; nullopt when missing or unreadable.
    virtual QCoro::Task<std::optional<QDateTime>> getLastModified(Device device,
                                                                  QString remotePath) = 0;
    // Best effort; a missing path or a transport that cannot do it is not an error.
    virtual QCoro::Task<void> setFileModifiedNow(Device device, QString remotePath) = 0;

    // Operations started from now on end their outside programs (terminate, grace, kill)
    // when the token fires, and then raise; nullptr detaches. One overwrite at a time owns
    // the token (MissionTransfer binds it for its steps and detaches before restoring).
    // Transports that run no programs ignore it.
    virtual void setCancellation(CancellationTokenPtr token) { Q_UNUSED(token); }

    // One step that sees a whole waypoint root (instead of a few operations per folder).
    // Nothing when the transport has none, or when its answer could not be read: then
    // the caller walks the folders. Raises like the file operations when the device
    // cannot be asked at all.
    virtual QCoro::Task<std::optional<WaypointRootListing>> listWaypointRoot(Device device,
                                                                             QString root)
    {
        Q_UNUSED(device);
        Q_UNUSED(root);
        co_return std::nullopt;
    }

    // listWaypointRoot() for several roots in one step, one listing per root in order.
    // Nothing when the transport has none or its answer could not be read.
    virtual QCoro::Task<std::optional<QList<WaypointRootListing>>>
    listWaypointRoots(Device device, QStringList roots)
    {
        Q_UNUSED(device);
        Q_UNUSED(roots);
        co_return std::nullopt;
    }

    // Every mission file of a waypoint root ("<root>/<uuid>/<uuid>.kmz") in one step, each
    // handed to `sink` as it arrives, so the set is never held at once. False when the
    // transport has no such step or its answer broke off: the files not handed over are
    // then read one by one. Raises like the file operations when the device cannot be asked
    // at all.
    virtual QCoro::Task<bool> streamMissionFiles(Device device, QString root, MissionFileSink sink)
    {
        Q_UNUSED(device);
        Q_UNUSED(root);
        Q_UNUSED(sink);
        co_return false;
    }

    // streamMissionFiles() that also names the root's missions to `onListed` before their
    // files arrive, where the stream tells them first (no call otherwise), so a listing
    // can show its rows before any file is read.
    virtual QCoro::Task<bool> streamListedMissionFiles(Device device, QString root,
                                                       MissionNamesSink onListed,
                                                       MissionFileSink sink)
    {
        Q_UNUSED(onListed);
        co_return co_await streamMissionFiles(device, root, sink);
    }

    // Whether scanMissions() works here: all of DJI Fly's missions on a device in one
    // listing, as records (the keys are described at MissionScanMap in
    // missions/mission_service.h).
    virtual bool canScanMissions() const { return false; }
    // `candidateRoots` are searched first where the transport searches several roots.
    // Raises when the scan fails; callers then walk the folders.
    virtual QCoro::Task<QList<QVariantMap>> scanMissions(Device device, QStringList candidateRoots)
    {
        Q_UNUSED(device);
        Q_UNUSED(candidateRoots);
        co_return QList<QVariantMap>{};
    }

    // scanMissions() whose one step also hands each found mission's file to `sink`, as it
    // arrives, so a listing with waypoint counts reads no file on its own. `onRecords` hears
    // the records as soon as they are known, before the files. Nothing when the transport
    // has no such step for this device or its answer brought no records: the caller then
    // scans without the files. Raises like scanMissions() when the device cannot be asked.
    virtual QCoro::Task<std::optional<ScannedMissionsWithFiles>>
    scanMissionsWithFiles(Device device, QStringList candidateRoots, ScanRecordsSink onRecords,
                          MissionFileSink sink)
    {
        Q_UNUSED(device);
        Q_UNUSED(candidateRoots);
        Q_UNUSED(onRecords);
        Q_UNUSED(sink);
        co_return std::nullopt;
    }

    // Off: background services the transport starts (the ADB server) are never stopped
    // for being idle, because other programs may share them (the command-line tool).
    virtual void setReleaseWhenIdle(bool release) { Q_UNUSED(release); }
    // Application exit: stops those services now, busy or not. Never throws.
    virtual QCoro::Task<void> releaseOnExit() { co_return; }
    // Stops those services now only when nothing is using them (before an installer that
    // may replace their programs starts). Never throws.
    virtual QCoro::Task<void> releaseIfIdle() { co_return; }
    // The device the window works with (none: nothing selected); a transport keeps its
    // services up while its own kind of device is selected.
    virtual void noteSelectedDevice(const std::optional<Device> &selected) { Q_UNUSED(selected); }
    // Calls `notice` on the event loop whenever the transport learns by itself that its
    // devices changed (ADB: the server's own stream of device states), so a change nothing
    // on USB announces is still seen at once. Nothing by default.
    virtual void followDeviceChanges(std::function<void()> notice) { Q_UNUSED(notice); }
    // What the last getConnectedDevices() saw but could not list, each as one sentence
    // saying what to do ("Allow USB debugging on the phone ..."); empty when nothing was
    // left out.
    virtual QStringList connectionHints() const { return {}; }
};

} // namespace velto
