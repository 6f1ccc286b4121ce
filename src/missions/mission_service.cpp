#include "missions/mission_service.h"

#include "core/errors.h"
#include "missions/waypoint_root_memory.h"
#include "platform/off_loop.h"
#include "platform/startup_diagnostics.h"
#include "transports/ios/afc_output.h"

#include <QElapsedTimer>
#include <QMetaType>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>

namespace velto {

namespace {

const QStringList &androidPackages()
{
    static const QStringList packages = {QStringLiteral("dji.go.v5"), QStringLiteral("dji.go.v4"),
                                         QStringLiteral("com.dji.industry.pilot")};
    return packages;
}

const QStringList &androidWaypointFolders()
{
    static const QStringList folders = {QStringLiteral("Waypoint"), QStringLiteral("waypoint")};
    return folders;
}

QStringList androidDefaultRoots()
{
    QStringList roots;
    for (const QString &package : androidPackages()) {
        for (const QString &folder : androidWaypointFolders())
            roots << QStringLiteral("/sdcard/Android/data/") + package + QStringLiteral("/files/") +
                         folder;
    }
    return roots;
}

std::optional<double> numericValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isfinite(number))
            return number;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Seconds since 1970 as a device's scan gave them, when they name a time of years 1 to
// 9999: anything else (1e300 from a broken tool) is no date, and would not even convert.
std::optional<qint64> unixSecondsValue(const QVariant &value)
{
    const std::optional<double> seconds = numericValue(value);
    if (!seconds || *seconds < -62135596800.0 || *seconds > 253402300799.0)
        return std::nullopt;
    return static_cast<qint64>(*seconds);
}

QString textValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return {};
}

bool sameRootSet(const QStringList &roots, const QStringList &defaults)
{
    if (roots.size() != defaults.size())
        return false;
    return std::all_of(roots.begin(), roots.end(),
                       [&defaults](const QString &root) { return defaults.contains(root); });
}

bool anyUnknownDate(const QList<Mission> &missions)
{
    return std::any_of(missions.begin(), missions.end(), [](const Mission &mission) {
        return isUnknownMissionTime(mission.modifiedAt);
    });
}

int countTimedRecords(const QList<MissionScanMap> &records)
{
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [](const MissionScanMap &record) {
            return unixSecondsValue(record.value(QStringLiteral("unixSeconds"))).has_value();
        }));
}

QString firstWaypointRoot(const QList<MissionScanMap> &records)
{
    for (const MissionScanMap &record : records) {
        QString root = textValue(record.value(QStringLiteral("waypointRoot")));
        if (!root.isEmpty())
            return root;
    }
    return {};
}

bool isMountedStorage(const Device &device)
{
    return device.id.startsWith(QLatin1String("mtp-fs:"));
}

// The tool is missing, the device does not answer in time, or the user cancelled: every
// other folder would meet the same, so the listing as a whole fails.
bool failsTheWholeListing(const std::exception &error)
{
    const auto *failure = dynamic_cast<const CommandFailure *>(&error);
    if (!failure)
        return false;
    const int code = failure->errorCode();
    return code == 124 || code == 127 || code == 130;
}

std::optional<QString> previewPathWithExtension(const QString &root, const QString &uuid,
                                                const QString &extension)
{
    if (extension.isEmpty())
        return std::nullopt;
    const QString suffix = QLatin1Char('.') + extension;
    for (const QString &candidate : missionPreviewCandidatesIn(root, uuid)) {
        if (candidate.endsWith(suffix))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

QList<Mission> missionsFromScanRecords(const QList<MissionScanMap> &records)
{
    QList<Mission> missions;
    for (const MissionScanMap &record : records) {
        const QString uuid = textValue(record.value(QStringLiteral("uuid")));
        const QString missionPath = textValue(record.value(QStringLiteral("missionPath")));
        if (!isMissionUuid(uuid) || missionPath.isEmpty())
            continue;
        Mission mission;
        mission.uuid = uuid;
        mission.kmzPath = missionPath;
        mission.modifiedAt = unknownMissionTime();
        if (const auto seconds = unixSecondsValue(record.value(QStringLiteral("unixSeconds"))))
            mission.modifiedAt = QDateTime::fromSecsSinceEpoch(*seconds).toLocalTime();
        const QString previewPath = textValue(record.value(QStringLiteral("previewPath")));
        if (!previewPath.isEmpty())
            mission.previewPath = previewPath;
        const QVariant available = record.value(QStringLiteral("previewAvailable"));
        mission.hasPreview =
            available.typeId() == QMetaType::Bool && available.toBool() && !previewPath.isEmpty();
        keepNewerMission(missions, mission);
    }
    sortMissionsNewestFirst(missions);
    return missions;
}

QList<Mission> missionsFromRootListing(const QString &root, const WaypointRootListing &listing)
{
    QList<Mission> missions;
    for (const WaypointRootFolder &folder : listing.folders) {
        if (!isMissionUuid(folder.name) || !folder.hasMissionFile)
            continue;
        Mission mission;
        mission.uuid = folder.name;
        mission.kmzPath = missionKmzPathIn(root, folder.name);
        const std::optional<QDateTime> time =
            folder.missionFileTime ? folder.missionFileTime : folder.folderTime;
        mission.modifiedAt = time && time->isValid() ? time->toLocalTime() : unknownMissionTime();
        mission.previewPath = previewPathWithExtension(root, folder.name, folder.previewExtension);
        mission.hasPreview = mission.previewPath.has_value();
        keepNewerMission(missions, mission);
    }
    return missions;
}

MissionService::MissionService(DeviceTransport &transport, WaypointRootMemory &roots,
                               MissionLogSink log)
    : MissionService(transport, roots, std::move(log), MissionServiceHooks::forTransport(transport))
{
}

MissionService::MissionService(DeviceTransport &transport, WaypointRootMemory &roots,
                               MissionLogSink log, MissionServiceHooks hooks)
    : m_transport(transport)
    , m_roots(roots)
    , m_log(std::move(log))
    , m_hooks(std::move(hooks))
{
}

void MissionService::log(const QString &message) const
{
    if (m_log)
        m_log(message);
    else
        diagLog(message);
}

QStringList MissionService::defaultWaypointRoots(ConnectionType kind)
{
    if (kind == ConnectionType::iosAfc)
        return {kIosWaypointRoot};
    return androidDefaultRoots();
}

QStringList MissionService::orderedWaypointRoots(const Device &device) const
{
    return m_roots.preferred.orderedRoots(device.id, defaultWaypointRoots(device.connectionType));
}

QStringList MissionService::orderedWindowsWaypointRoots(const Device &device) const
{
    return m_roots.windows.orderedRoots(device.id, defaultWaypointRoots(device.connectionType));
}

QCoro::Task<QList<Mission>> MissionService::loadMissionsForDevice(Device device,
                                                                  bool withWaypointCounts,
                                                                  MissionsListedSink onListed)
{
    if (device.connectionType == ConnectionType::iosAfc) {
        if (auto missions = co_await loadFromIosScan(device, withWaypointCounts, onListed))
            co_return *missions;
        co_return co_await loadByGenericWalk(device, withWaypointCounts, onListed);
    }
    if (device.connectionType == ConnectionType::mtp) {
        // Storage mounted as a folder is no portable device: the Windows scan answers an
        // empty list for it, which would hide every mission. Its files are plain files,
        // so the full walk (with previews and counts) is cheap there.
        if (isMountedStorage(device))
            co_return co_await loadByGenericWalk(device, withWaypointCounts, onListed);
        if (auto missions = co_await loadFromWindowsScan(device, withWaypointCounts, onListed))
            co_return *missions;
        co_return co_await loadByMtpFolderWalk(device);
    }
    co_return co_await loadByGenericWalk(device, withWaypointCounts, onListed);
}

// The AFC listing is one command for all missions; its failure (a tool problem, a locked
// phone) still leaves the slower folder walk.
QCoro::Task<std::optional<QList<Mission>>>
MissionService::loadFromIosScan(Device device, bool withCounts, MissionsListedSink onListed)
{
    if (!m_hooks.scanDjiFlyMissions)
        co_return std::nullopt;
    try {
        std::optional<QList<Mission>> streamed;
        if (withCounts)
            streamed = co_await loadFromIosStream(device, onListed);
        QList<Mission> missions;
        if (streamed) {
            missions = std::move(*streamed);
        } else {
            const QList<MissionScanMap> records = co_await m_hooks.scanDjiFlyMissions(device);
            missions =
                co_await enrichMissingModifiedTimes(device, missionsFromScanRecords(records));
        }
        if (!missions.isEmpty())
            m_roots.preferred.remember(device.id, kIosWaypointRoot);
        co_return missions;
    } catch (const std::exception &error) {
        log(QStringLiteral("iOS mission scan failed on ") + device.id +
            QStringLiteral("; walking the waypoint folders instead: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<Mission>>>
MissionService::loadFromIosStream(Device device, MissionsListedSink onListed)
{
    if (!m_hooks.countWaypoints)
        co_return std::nullopt;
    const MissionNamesSink named = [onListed](const QStringList &uuids) {
        const QList<Mission> listed = missionsFromScanRecords(afc::missionRecordsFromNames(uuids));
        if (onListed && !listed.isEmpty())
            onListed(listed);
    };
    const std::shared_ptr<StreamedCounts> streamed =
        co_await streamWaypointCounts(device, kIosWaypointRoot, named);
    if (!streamed->whole)
        co_return std::nullopt;
    // Every mission folder the read went through, read or not: the scan's records of them,
    // so the list is the one the scan gives.
    QList<Mission> missions =
        missionsFromScanRecords(afc::missionRecordsFromNames(streamed->delivered));
    for (Mission &mission : missions) {
        auto time = streamed->times.find(mission.uuid);
        if (time != streamed->times.end())
            mission.modifiedAt = time->second;
    }
    sortMissionsNewestFirst(missions);
    // An older courier tells no times: those are asked file by file.
    missions = co_await enrichMissingModifiedTimes(device, std::move(missions));
    for (Mission &mission : missions) {
        auto counted = streamed->counts.find(mission.uuid);
        if (counted != streamed->counts.end())
            mission.waypointCount = co_await std::move(counted->second);
    }
    co_return missions;
}

QCoro::Task<MissionService::WindowsScanPass>
MissionService::windowsScanPass(Device device, QStringList roots, bool withCounts,
                                MissionsListedSink onListed)
{
    WindowsScanPass pass;
    if (withCounts && m_hooks.scanWindowsDjiMissionsWithFiles && m_hooks.countWaypoints) {
        auto streamed = std::make_shared<StreamedCounts>();
        const MissionFileSink sink = countingSink(streamed);
        const ScanRecordsSink heard = [onListed](const QList<MissionScanMap> &records) {
            const QList<Mission> listed = missionsFromScanRecords(records);
            if (onListed && !listed.isEmpty())
                onListed(listed);
        };
        const std::optional<ScannedMissionsWithFiles> scanned =
            co_await m_hooks.scanWindowsDjiMissionsWithFiles(device, roots, heard, sink);
        if (scanned) {
            pass.records = scanned->records;
            pass.missions = co_await applyStreamedCounts(
                device, missionsFromScanRecords(pass.records), streamed);
            co_return pass;
        }
    }
    pass.records = co_await m_hooks.scanWindowsDjiMissions(device, roots);
    pass.missions = missionsFromScanRecords(pass.records);
    co_return pass;
}

QCoro::Task<std::optional<QList<Mission>>>
MissionService::loadFromWindowsScan(Device device, bool withCounts, MissionsListedSink onListed)
{
    if (!m_hooks.scanWindowsDjiMissions)
        co_return std::nullopt;
    try {
        WaypointRootStore &windowsRoots = m_roots.windows;
        const QStringList defaults = defaultWaypointRoots(device.connectionType);
        QStringList roots = orderedWindowsWaypointRoots(device);

        QElapsedTimer timer;
        timer.start();
        WindowsScanPass pass = co_await windowsScanPass(device, roots, withCounts, onListed);
        QList<MissionScanMap> records = std::move(pass.records);
        QList<Mission> missions = std::move(pass.missions);
        auto scanSummary = [&device](const QList<Mission> &found,
                                     const QList<MissionScanMap> &scanned, qint64 ms) {
            return device.id + QStringLiteral(" found=") + QString::number(found.size()) +
                   QStringLiteral(" mtimeReady=") + QString::number(countTimedRecords(scanned)) +
                   QLatin1Char('/') + QString::number(scanned.size()) + QStringLiteral(" in ") +
                   QString::number(ms) + QStringLiteral("ms");
        };
        log(QStringLiteral("[Windows MTP] batch scan on ") +
            scanSummary(missions, records, timer.elapsed()));

        // A remembered root from another device or app version can hide the missions;
        // the defaults get one more chance, but scanning them twice would be wasted time.
        if (missions.isEmpty() && !sameRootSet(roots, defaults)) {
            windowsRoots.forget(device.id);
            roots = defaults;
            timer.restart();
            pass = co_await windowsScanPass(device, roots, withCounts, onListed);
            records = std::move(pass.records);
            missions = std::move(pass.missions);
            log(QStringLiteral("[Windows MTP] default rescan on ") +
                scanSummary(missions, records, timer.elapsed()));
        }

        if (anyUnknownDate(missions)) {
            timer.restart();
            missions = co_await enrichMissingModifiedTimes(device, missions);
            log(QStringLiteral("[Windows MTP] modified-time enrich on ") + device.id +
                QStringLiteral(" count=") + QString::number(missions.size()) +
                QStringLiteral(" in ") + QString::number(timer.elapsed()) + QStringLiteral("ms"));
        }
        windowsRoots.remember(device.id, firstWaypointRoot(records));
        co_return missions;
    } catch (const std::exception &error) {
        log(QStringLiteral("[Windows MTP] batch scan failed on ") + device.id +
            QStringLiteral("; walking the waypoint folders instead: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<QList<Mission>> MissionService::loadByMtpFolderWalk(Device device)
{
    QString root;
    for (const QString &candidate : androidDefaultRoots()) {
        if (co_await m_transport.directoryExists(device, candidate)) {
            root = candidate;
            break;
        }
    }
    if (root.isEmpty())
        co_return QList<Mission>{};
    m_roots.preferred.remember(device.id, root);
    m_roots.windows.remember(device.id, root);

    QList<Mission> missions;
    const QStringList names = co_await m_transport.listDirectories(device, root);
    for (const QString &name : names) {
        if (!isMissionUuid(name))
            continue;
        Mission mission;
        mission.uuid = name;
        mission.kmzPath = missionKmzPathIn(root, name);
        mission.modifiedAt = unknownMissionTime();
        keepNewerMission(missions, mission);
    }
    std::sort(missions.begin(), missions.end(),
              [](const Mission &a, const Mission &b) { return a.uuid < b.uuid; });
    co_return co_await enrichMissingModifiedTimes(device, missions);
}

QCoro::Task<QList<Mission>> MissionService::loadByGenericWalk(Device device, bool withCounts,
                                                              MissionsListedSink onListed)
{
    WaypointRootStore &preferred = m_roots.preferred;
    const bool hadRememberedRoot = !preferred.rootFor(device.id).isEmpty();

    // Every candidate root in one step where the transport can: a phone with its missions
    // in the last root then costs one run, not one per root.
    const QStringList roots = orderedWaypointRoots(device);
    const std::optional<QList<WaypointRootListing>> listings =
        co_await m_transport.listWaypointRoots(device, roots);
    const bool listedAll = listings && listings->size() == roots.size();
    for (qsizetype i = 0; i < roots.size(); ++i) {
        std::optional<WaypointRootListing> listed;
        if (listedAll)
            listed = listings->at(i);
        QList<Mission> missions =
            co_await walkRoot(device, roots[i], withCounts, std::move(listed), onListed);
        if (!missions.isEmpty()) {
            preferred.remember(device.id, roots[i]);
            sortMissionsNewestFirst(missions);
            co_return missions;
        }
    }
    if (hadRememberedRoot) {
        preferred.forget(device.id);
        // The one step has just seen every default root too (they end the ordered roots).
        if (listedAll)
            co_return QList<Mission>{};
        const std::optional<WaypointRootListing> unlisted;
        const MissionsListedSink nobody;
        for (const QString &root : defaultWaypointRoots(device.connectionType)) {
            QList<Mission> missions = co_await walkRoot(device, root, false, unlisted, nobody);
            if (!missions.isEmpty()) {
                preferred.remember(device.id, root);
                sortMissionsNewestFirst(missions);
                co_return missions;
            }
        }
    }
    co_return QList<Mission>{};
}

QCoro::Task<QList<Mission>> MissionService::walkRoot(Device device, QString root, bool withCounts,
                                                     std::optional<WaypointRootListing> listed,
                                                     MissionsListedSink onListed)
{
    std::optional<WaypointRootListing> listing = std::move(listed);
    if (!listing)
        listing = co_await m_transport.listWaypointRoot(device, root);
    if (listing) {
        QList<Mission> missions = missionsFromRootListing(root, *listing);
        if (withCounts && !missions.isEmpty()) {
            if (onListed) {
                QList<Mission> shown = missions;
                sortMissionsNewestFirst(shown);
                onListed(shown);
            }
            missions = co_await countWaypointsOfRoot(device, root, std::move(missions));
        }
        co_return missions;
    }

    QList<Mission> missions;
    if (!co_await m_transport.directoryExists(device, root))
        co_return missions;
    const QStringList names = co_await m_transport.listDirectories(device, root);
    for (const QString &name : names) {
        if (!isMissionUuid(name))
            continue;
        std::optional<Mission> mission;
        try {
            mission = co_await walkMissionFolder(device, root, name, withCounts);
        } catch (const std::exception &error) {
            if (failsTheWholeListing(error))
                throw;
            logSkippedFolder(device, root + QLatin1Char('/') + name, error);
        }
        if (mission)
            keepNewerMission(missions, *mission);
    }
    co_return missions;
}

MissionFileSink MissionService::countingSink(std::shared_ptr<StreamedCounts> streamed) const
{
    // Each file is counted on the thread pool as it arrives and then dropped, so neither
    // the whole set nor the counting ever sits on the event loop.
    const auto count = m_hooks.countWaypoints;
    return [streamed = std::move(streamed), count](StreamedMissionFile file) {
        streamed->delivered << file.uuid;
        if (file.modifiedAt && file.modifiedAt->isValid())
            streamed->times.insert_or_assign(file.uuid, *file.modifiedAt);
        if (!file.bytes || !count)
            return;
        std::function<std::optional<int>()> work = [count, bytes = std::move(*file.bytes)] {
            return count(bytes);
        };
        streamed->counts.insert_or_assign(file.uuid, runOffLoop(std::move(work)));
    };
}

QCoro::Task<std::shared_ptr<MissionService::StreamedCounts>>
MissionService::streamWaypointCounts(Device device, QString root, MissionNamesSink onNames)
{
    auto streamed = std::make_shared<StreamedCounts>();
    if (!m_hooks.countWaypoints)
        co_return streamed;
    // Named, not converted inside the co_await: GCC 12 would destroy the temporary twice.
    const MissionFileSink sink = countingSink(streamed);
    streamed->whole = co_await m_transport.streamListedMissionFiles(device, root, onNames, sink);
    co_return streamed;
}

QCoro::Task<QList<Mission>>
MissionService::applyStreamedCounts(Device device, QList<Mission> missions,
                                    std::shared_ptr<StreamedCounts> streamed)
{
    const QSet<QString> delivered(streamed->delivered.begin(), streamed->delivered.end());
    for (Mission &mission : missions) {
        auto counted = streamed->counts.find(mission.uuid);
        if (counted != streamed->counts.end())
            mission.waypointCount = co_await std::move(counted->second);
        else if (!delivered.contains(mission.uuid))
            mission.waypointCount = co_await waypointCountOrNothing(device, mission.kmzPath);
    }
    co_return missions;
}

QCoro::Task<QList<Mission>> MissionService::countWaypointsOfRoot(Device device, QString root,
                                                                 QList<Mission> missions)
{
    const MissionNamesSink listedAlready;
    const std::shared_ptr<StreamedCounts> streamed =
        co_await streamWaypointCounts(device, root, listedAlready);
    co_return co_await applyStreamedCounts(device, std::move(missions), streamed);
}

QCoro::Task<std::optional<Mission>> MissionService::walkMissionFolder(Device device, QString root,
                                                                      QString name, bool withCounts)
{
    const QString kmzPath = missionKmzPathIn(root, name);
    if (!co_await m_transport.fileExists(device, kmzPath))
        co_return std::nullopt;
    Mission mission;
    mission.uuid = name;
    mission.kmzPath = kmzPath;
    mission.modifiedAt = co_await modifiedTimeOf(device, kmzPath, remoteFolderOf(kmzPath));
    mission.previewPath = co_await firstExistingPreview(device, root, name);
    mission.hasPreview = mission.previewPath.has_value();
    if (withCounts)
        mission.waypointCount = co_await waypointCountOrNothing(device, kmzPath);
    co_return mission;
}

QCoro::Task<std::optional<int>> MissionService::waypointCountOrNothing(Device device,
                                                                       QString kmzPath)
{
    try {
        co_return co_await loadWaypointCount(device, kmzPath);
    } catch (const std::exception &error) {
        if (failsTheWholeListing(error))
            throw;
        logSkippedFolder(device, remoteFolderOf(kmzPath), error);
    }
    co_return std::nullopt;
}

void MissionService::logSkippedFolder(const Device &device, const QString &folder,
                                      const std::exception &error) const
{
    log(QStringLiteral("Mission folder ") + folder + QStringLiteral(" on ") + device.id +
        QStringLiteral(" could not be read; listing the others: ") + errorText(error));
}

QCoro::Task<std::optional<Mission>> MissionService::loadMissionByUuid(Device device, QString uuid,
                                                                      QString rootHint)
{
    QStringList candidates;
    if (!rootHint.isEmpty())
        candidates << rootHint;
    for (const QString &root : orderedWaypointRoots(device)) {
        if (!candidates.contains(root))
            candidates << root;
    }
    for (const QString &root : candidates) {
        std::optional<Mission> mission = co_await loadMissionFromRoot(device, root, uuid);
        if (!mission)
            continue;
        m_roots.preferred.remember(device.id, root);
        if (device.connectionType == ConnectionType::mtp)
            m_roots.windows.remember(device.id, root);
        co_return mission;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<Mission>> MissionService::loadMissionFromRoot(Device device, QString root,
                                                                        QString uuid)
{
    const QString kmzPath = missionKmzPathIn(root, uuid);
    const bool exists = co_await m_transport.fileExists(device, kmzPath);
    Mission mission;
    mission.uuid = uuid;
    mission.kmzPath = kmzPath;
    if (device.connectionType == ConnectionType::mtp) {
        // Existence answers over MTP are unreliable (the shell namespace lags behind the
        // device), so the path is trusted as DJI Fly lays it out.
        Q_UNUSED(exists);
        mission.modifiedAt = co_await modifiedTimeOf(device, kmzPath, remoteFolderOf(kmzPath));
        mission.previewPath = missionPreviewCandidatesIn(root, uuid).first();
        mission.hasPreview = true;
        co_return mission;
    }
    if (!exists)
        co_return std::nullopt;
    mission.modifiedAt = co_await modifiedTimeOf(device, kmzPath, remoteFolderOf(kmzPath));
    mission.previewPath = co_await firstExistingPreview(device, root, uuid);
    mission.hasPreview = mission.previewPath.has_value();
    mission.waypointCount = co_await loadWaypointCount(device, kmzPath);
    co_return mission;
}

QCoro::Task<QList<Mission>> MissionService::enrichMissingModifiedTimes(Device device,
                                                                       QList<Mission> missions)
{
    bool replaced = false;
    for (Mission &mission : missions) {
        if (!isUnknownMissionTime(mission.modifiedAt))
            continue;
        std::optional<QDateTime> time;
        try {
            time = co_await m_transport.getLastModified(device, mission.kmzPath);
            if (!time)
                time =
                    co_await m_transport.getLastModified(device, remoteFolderOf(mission.kmzPath));
        } catch (const std::exception &error) {
            if (failsTheWholeListing(error))
                throw;
            logSkippedFolder(device, remoteFolderOf(mission.kmzPath), error);
        }
        if (time && time->isValid()) {
            mission.modifiedAt = time->toLocalTime();
            replaced = true;
        }
    }
    if (replaced)
        sortMissionsNewestFirst(missions);
    co_return missions;
}

QCoro::Task<QDateTime> MissionService::modifiedTimeOf(Device device, QString kmzPath,
                                                      QString folder)
{
    std::optional<QDateTime> time = co_await m_transport.getLastModified(device, kmzPath);
    if (!time)
        time = co_await m_transport.getLastModified(device, folder);
    if (time && time->isValid())
        co_return time->toLocalTime();
    co_return unknownMissionTime();
}

QCoro::Task<std::optional<QString>> MissionService::firstExistingPreview(Device device,
                                                                         QString root, QString uuid)
{
    for (const QString &candidate : missionPreviewCandidatesIn(root, uuid)) {
        if (co_await m_transport.fileExists(device, candidate))
            co_return candidate;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<int>> MissionService::loadWaypointCount(Device device, QString kmzPath)
{
    const std::optional<QByteArray> bytes = co_await m_transport.readFileBytes(device, kmzPath);
    if (!bytes || bytes->isEmpty() || !m_hooks.countWaypoints)
        co_return std::nullopt;
    co_return m_hooks.countWaypoints(*bytes);
}

QCoro::Task<std::optional<QByteArray>> MissionService::loadPreviewBytes(Device device,
                                                                        Mission mission)
{
    if (!mission.hasPreview || !mission.previewPath)
        co_return std::nullopt;
    const QString previewPath = *mission.previewPath;
    std::optional<QByteArray> bytes = co_await m_transport.readFileBytes(device, previewPath);
    if (bytes && !bytes->isEmpty())
        co_return bytes;
    // The AFC scan names every preview ".jpg" without looking; DJI Fly on iOS may have
    // written another format.
    if (device.connectionType != ConnectionType::iosAfc)
        co_return std::nullopt;
    const qsizetype dot = previewPath.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == previewPath.size() - 1)
        co_return std::nullopt;
    const QString stem = previewPath.left(dot);
    const QString current = previewPath.mid(dot + 1).toLower();
    const QStringList extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                    QStringLiteral("png")};
    for (const QString &extension : extensions) {
        if (extension == current)
            continue;
        bytes = co_await m_transport.readFileBytes(device, stem + QLatin1Char('.') + extension);
        if (bytes && !bytes->isEmpty())
            co_return bytes;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> MissionService::loadMissionKmzBytes(Device device,
                                                                           Mission mission)
{
    co_return co_await m_transport.readFileBytes(device, mission.kmzPath);
}

QCoro::Task<std::optional<int>> MissionService::loadWaypointCountForMission(Device device,
                                                                            Mission mission)
{
    co_return co_await loadWaypointCount(device, mission.kmzPath);
}

QCoro::Task<void> MissionService::downloadMissionKmz(Device device, QString localPath,
                                                     Mission mission)
{
    co_await m_transport.pullFile(device, localPath, mission.kmzPath);
}

QString MissionService::missionKmzDestination(const Device &device, const Mission &target)
{
    if (device.connectionType == ConnectionType::adb)
        return remoteFolderOf(target.kmzPath) + QLatin1Char('/') + target.uuid +
               QStringLiteral(".kmz");
    return target.kmzPath;
}

QString MissionService::missionPreviewDestination(const Device &device, const Mission &target)
{
    if (!target.hasPreview || !target.previewPath)
        return {};
    if (device.connectionType == ConnectionType::adb)
        return missionWaypointRoot(target) + QStringLiteral("/map_preview/") + target.uuid +
               QLatin1Char('/') + target.uuid + QStringLiteral(".jpg");
    return *target.previewPath;
}

QCoro::Task<void> MissionService::uploadMissionKmz(Device device, QString localPath, Mission target,
                                                   bool touch)
{
    const QString destination = missionKmzDestination(device, target);
    co_await m_transport.pushFile(device, localPath, destination);
    if (touch) {
        co_await m_transport.setFileModifiedNow(device, destination);
        co_await m_transport.setFileModifiedNow(device, remoteFolderOf(target.kmzPath));
    }
}

QCoro::Task<void> MissionService::uploadMissionPreview(Device device, QString localPath,
                                                       Mission target, bool touch)
{
    if (!target.hasPreview || !target.previewPath)
        co_return;
    if (device.connectionType == ConnectionType::adb) {
        const QString destination = missionPreviewDestination(device, target);
        const QString folder = remoteFolderOf(destination);
        const QString stem = folder + QLatin1Char('/') + target.uuid;
        co_await m_transport.createDirectory(device, folder);
        co_await m_transport.pushFile(device, localPath, destination);
        co_await m_transport.deleteFile(device, stem + QStringLiteral(".jpeg"));
        co_await m_transport.deleteFile(device, stem + QStringLiteral(".png"));
        if (touch) {
            co_await m_transport.setFileModifiedNow(device, destination);
            co_await m_transport.setFileModifiedNow(device, folder);
        }
        co_return;
    }
    const QString previewPath = *target.previewPath;
    co_await m_transport.pushFile(device, localPath, previewPath);
    if (touch) {
        co_await m_transport.setFileModifiedNow(device, previewPath);
        co_await m_transport.setFileModifiedNow(device, remoteFolderOf(previewPath));
    }
}

QCoro::Task<void> MissionService::invalidateWaypointPreviewTempCache(Device device, Mission target)
{
    if (device.connectionType != ConnectionType::adb)
        co_return;
    co_await m_transport.deleteFile(device, missionWaypointRoot(target) +
                                                QStringLiteral("/map_preview/temp/temp.jpg"));
}

QCoro::Task<void> MissionService::touchWaypointRootsForMission(Device device, Mission target)
{
    const QString root = missionWaypointRoot(target);
    co_await m_transport.setFileModifiedNow(device, root);
    co_await m_transport.setFileModifiedNow(device, root + QStringLiteral("/map_preview"));
    if (target.hasPreview && target.previewPath)
        co_await m_transport.setFileModifiedNow(device, remoteFolderOf(*target.previewPath));
}

} // namespace velto
