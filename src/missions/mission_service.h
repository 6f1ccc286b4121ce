#pragma once

#include "core/device.h"
#include "missions/mission.h"
#include "missions/waypoint_root_memory.h"
#include "transports/device_transport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velto {

// One mission found by a transport's batch scan: keys "uuid", "missionPath",
// "previewPath", "previewAvailable", "unixSeconds" (a number or null) and, from the
// Windows scan, "waypointRoot".
using MissionScanMap = QVariantMap;

// A device's missions as soon as they are listed, before their waypoint counts are read
// (newest first), for callers that show them at once.
using MissionsListedSink = std::function<void(const QList<Mission> &)>;

// Where a MissionService writes its progress lines (the home screen's console, the CLI's
// diagnostics log).
using MissionLogSink = std::function<void(const QString &)>;

// What MissionService needs beyond the eleven transport operations. Each is optional:
// without a scan the service walks the folders itself; without a counter missions keep
// an absent waypoint count. The scans return the transport's own coroutine, so a binding
// is a plain forwarding call.
struct MissionServiceHooks {
    std::function<std::optional<int>(const QByteArray &kmzBytes)> countWaypoints;
    // iOS: DJI Fly's missions in one listing (no dates, previews not checked).
    std::function<QCoro::Task<QList<MissionScanMap>>(Device)> scanDjiFlyMissions;
    // MTP: one pass over the device for the given candidate roots.
    std::function<QCoro::Task<QList<MissionScanMap>>(Device, QStringList)> scanWindowsDjiMissions;
    // MTP: the same pass also handing each found mission's file over as it arrives, for
    // listings with waypoint counts (DeviceTransport::scanMissionsWithFiles).
    std::function<QCoro::Task<std::optional<ScannedMissionsWithFiles>>(
        Device, QStringList, ScanRecordsSink, MissionFileSink)>
        scanWindowsDjiMissionsWithFiles;

    // The hooks the application uses for a transport: the scans of the concrete AFC and
    // MTP transports when `transport` is one, and the KMZ waypoint counter.
    static MissionServiceHooks forTransport(DeviceTransport &transport);
};

// Finds, reads and overwrites DJI Fly's missions on the devices of one transport.
// Every operation is a coroutine on the event loop; the service (and its transport) must
// outlive the tasks it returns. Transport errors reach the caller except where noted.
// Roots that worked are remembered in `roots`, which the application shares between its
// services; it must outlive the service.
class MissionService {
public:
    // Uses MissionServiceHooks::forTransport(transport).
    MissionService(DeviceTransport &transport, WaypointRootMemory &roots, MissionLogSink log);
    MissionService(DeviceTransport &transport, WaypointRootMemory &roots, MissionLogSink log,
                   MissionServiceHooks hooks);

    DeviceTransport &transport() const { return m_transport; }

    // The roots DJI apps use on a device of this kind, in the order they are tried.
    static QStringList defaultWaypointRoots(ConnectionType kind);
    static inline const QString kIosWaypointRoot = QStringLiteral("Documents/wayline_mission");

    // The device's remembered root, the recently successful roots, then the defaults.
    QStringList orderedWaypointRoots(const Device &device) const;
    QStringList orderedWindowsWaypointRoots(const Device &device) const;

    // Newest first; empty when the device has no waypoint root. The iOS and MTP scans fall
    // back to folder walks when they fail; errors of the folder walks are raised, except
    // that one mission folder that cannot be read is logged and left out.
    // Without `withWaypointCounts` no mission file is read (the folder walk then leaves the
    // counts absent, as the scans always do): enough to find one mission by its UUID.
    // `onListed` hears the list before the counts are read, when they are read.
    QCoro::Task<QList<Mission>> loadMissionsForDevice(Device device, bool withWaypointCounts = true,
                                                      MissionsListedSink onListed = {});
    // Looks in `rootHint` (may be empty) first, then in the ordered roots.
    QCoro::Task<std::optional<Mission>> loadMissionByUuid(Device device, QString uuid,
                                                          QString rootHint);
    // Nothing without a believed preview; on iOS also tries the other picture extensions.
    QCoro::Task<std::optional<QByteArray>> loadPreviewBytes(Device device, Mission mission);
    QCoro::Task<std::optional<QByteArray>> loadMissionKmzBytes(Device device, Mission mission);
    QCoro::Task<std::optional<int>> loadWaypointCountForMission(Device device, Mission mission);
    QCoro::Task<void> downloadMissionKmz(Device device, QString localPath, Mission mission);

    // Where uploadMissionKmz writes: ADB always "<mission folder>/<uuid>.kmz", the others
    // the mission's own kmzPath.
    static QString missionKmzDestination(const Device &device, const Mission &target);
    // Where uploadMissionPreview writes: ADB "<root>/map_preview/<uuid>/<uuid>.jpg", the
    // others the target's previewPath; empty when the target has no preview.
    static QString missionPreviewDestination(const Device &device, const Mission &target);
    // Writes the local file over the target's mission file; with `touch` sets the file's
    // and its folder's dates to now.
    QCoro::Task<void> uploadMissionKmz(Device device, QString localPath, Mission target,
                                       bool touch);
    // Nothing unless the target has a preview. ADB: always "<uuid>.jpg" in the mission's
    // map_preview folder, with the ".jpeg" and ".png" siblings removed so DJI Fly cannot
    // pick a stale one. MTP and iOS: over previewPath as found.
    QCoro::Task<void> uploadMissionPreview(Device device, QString localPath, Mission target,
                                           bool touch);
    // ADB: removes DJI Fly's temporary preview so it redraws the list. Nothing elsewhere.
    QCoro::Task<void> invalidateWaypointPreviewTempCache(Device device, Mission target);
    // Sets the root's, its map_preview's and the preview folder's dates to now, which
    // makes DJI Fly reread the folder.
    QCoro::Task<void> touchWaypointRootsForMission(Device device, Mission target);

private:
    void log(const QString &message) const;

    // With counts, one streamed read of every mission file (where the transport has one)
    // both lists the missions and counts their waypoints; otherwise the scan lists them and
    // the counts are left to the caller.
    QCoro::Task<std::optional<QList<Mission>>> loadFromIosScan(Device device, bool withCounts,
                                                               MissionsListedSink onListed);
    // The missions of that streamed read, counted and dated by it; nothing when the
    // transport has no such read or it broke off. `onListed` hears them as soon as the
    // stream names them, before their files.
    QCoro::Task<std::optional<QList<Mission>>> loadFromIosStream(Device device,
                                                                 MissionsListedSink onListed);
    QCoro::Task<std::optional<QList<Mission>>> loadFromWindowsScan(Device device, bool withCounts,
                                                                   MissionsListedSink onListed);
    // One scan of the roots; with counts, through the scan that streams the mission files
    // where the transport has it (then `onListed` hears the missions before their counts).
    struct WindowsScanPass {
        QList<MissionScanMap> records;
        QList<Mission> missions;
    };
    QCoro::Task<WindowsScanPass> windowsScanPass(Device device, QStringList roots, bool withCounts,
                                                 MissionsListedSink onListed);
    QCoro::Task<QList<Mission>> loadByMtpFolderWalk(Device device);
    QCoro::Task<QList<Mission>> loadByGenericWalk(Device device, bool withCounts,
                                                  MissionsListedSink onListed);
    // One listing step when the transport has it, else a few operations per folder; a
    // folder that cannot be read is logged and left out (walkMissionFolder), unless the
    // failure would hit every folder (no tool, no answer in time, cancelled).
    // `listed`: the root's listing when a step over several roots already has it.
    QCoro::Task<QList<Mission>> walkRoot(Device device, QString root, bool withCounts,
                                         std::optional<WaypointRootListing> listed,
                                         MissionsListedSink onListed);
    // The listed missions' counts from one streamed read of the root where the transport
    // has it; what the stream did not bring is read file by file.
    QCoro::Task<QList<Mission>> countWaypointsOfRoot(Device device, QString root,
                                                     QList<Mission> missions);
    // One streamed read of the root's mission files: which missions it brought, in order
    // (those without bytes too), and their counts, worked out on the thread pool as the
    // files arrive. `whole` is false when the transport has no such read or it broke off.
    // The files' times where the stream told them.
    struct StreamedCounts {
        bool whole = false;
        QStringList delivered;
        std::map<QString, QCoro::Task<std::optional<int>>> counts;
        std::map<QString, QDateTime> times;
    };
    // `onNames` hears the root's missions first where the stream names them.
    QCoro::Task<std::shared_ptr<StreamedCounts>> streamWaypointCounts(Device device, QString root,
                                                                      MissionNamesSink onNames);
    // The sink that counts each file a streaming step hands over as it comes.
    MissionFileSink countingSink(std::shared_ptr<StreamedCounts> streamed) const;
    // The streamed counts into the missions; a mission whose file the stream never
    // brought is read on its own.
    QCoro::Task<QList<Mission>> applyStreamedCounts(Device device, QList<Mission> missions,
                                                    std::shared_ptr<StreamedCounts> streamed);
    QCoro::Task<std::optional<Mission>> walkMissionFolder(Device device, QString root, QString name,
                                                          bool withCounts);
    QCoro::Task<std::optional<int>> waypointCountOrNothing(Device device, QString kmzPath);
    void logSkippedFolder(const Device &device, const QString &folder,
                          const std::exception &error) const;
    QCoro::Task<std::optional<Mission>> loadMissionFromRoot(Device device, QString root,
                                                            QString uuid);
    QCoro::Task<QList<Mission>> enrichMissingModifiedTimes(Device device, QList<Mission> missions);
    QCoro::Task<QDateTime> modifiedTimeOf(Device device, QString kmzPath, QString folder);
    QCoro::Task<std::optional<QString>> firstExistingPreview(Device device, QString root,
                                                             QString uuid);
    QCoro::Task<std::optional<int>> loadWaypointCount(Device device, QString kmzPath);

    DeviceTransport &m_transport;
    WaypointRootMemory &m_roots;
    MissionLogSink m_log;
    MissionServiceHooks m_hooks;
};

// Scan records to missions: records without a UUID name or a mission path are skipped,
// the later record of a UUID wins, newest first; waypoint counts stay absent.
QList<Mission> missionsFromScanRecords(const QList<MissionScanMap> &records);

// A one-step root listing to missions, as the folder walk finds them: UUID folders holding
// their mission file, in listing order; the mission file's time, else the folder's, else
// unknown; the first existing preview; waypoint counts absent.
QList<Mission> missionsFromRootListing(const QString &root, const WaypointRootListing &listing);

} // namespace velto
