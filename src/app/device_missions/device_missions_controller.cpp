#include "app/device_missions/device_missions_controller.h"

#include "l10n/app_localizations.h"
#include "missions/mission_service.h"
#include "platform/error_hooks.h"

#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <qcoro/qcorofuture.h>

#include <stdexcept>

namespace velto::app {

namespace {

const QString kNoIssue = QStringLiteral("none");

struct MissionLoadTimeout : std::runtime_error {
    MissionLoadTimeout()
        : std::runtime_error("mission scan timed out")
    {
    }
};

using MissionsPromise = std::shared_ptr<QPromise<QList<Mission>>>;

// Hands the service's answer to the promise unless the time-out already ended it.
QCoro::Task<void> forwardLoad(MissionService *service, Device device, MissionsPromise promise,
                              MissionsListedSink onListed)
{
    try {
        QList<Mission> missions =
            co_await service->loadMissionsForDevice(device, true, std::move(onListed));
        if (!promise->future().isFinished()) {
            promise->addResult(missions);
            promise->finish();
        }
    } catch (...) {
        if (!promise->future().isFinished()) {
            promise->setException(std::current_exception());
            promise->finish();
        }
    }
}

} // namespace

DeviceMissionsController::DeviceMissionsController(DevicePreviewStore &previews, QObject *parent)
    : QObject(parent)
    , m_previews(previews)
    , m_issueOf([](const Device &) { return kNoIssue; })
{
    connect(&m_previews, &DevicePreviewStore::previewRefreshed, this,
            &DeviceMissionsController::previewsChanged);
    connect(&m_previews, &DevicePreviewStore::logMessage, this,
            &DeviceMissionsController::logMessage);
}

void DeviceMissionsController::setServiceLookup(ServiceLookup lookup)
{
    m_serviceFor = lookup;
    m_previews.setServiceLookup(std::move(lookup));
}

void DeviceMissionsController::setSelectedDevice(std::optional<Device> device)
{
    m_device = std::move(device);
}

void DeviceMissionsController::clearSelectedDevice()
{
    m_device.reset();
    ++m_generation;
    emit waypointTaskStopRequested();
    const bool wasLoading = m_isLoading;
    m_isLoading = false;
    m_loadKey.reset();
    m_missions.clear();
    m_selected.reset();
    if (wasLoading)
        emit loadingChanged(false);
    emit missionsChanged();
    emit selectionChanged();
}

std::optional<QString> DeviceMissionsController::emptyMessage() const
{
    if (m_device &&
        (m_device->connectionType == ConnectionType::adb ||
         (m_device->connectionType == ConnectionType::mtp && m_issueOf(*m_device) == kNoIssue)))
        return std::nullopt;
    return l10n::tr(QStringLiteral("connectDeviceToViewMissions"));
}

QFuture<DeviceMissionsController::Preview>
DeviceMissionsController::loadPreview(const Mission &mission)
{
    return m_previews.loadPreview(m_device, mission);
}

QList<MenuEntry> DeviceMissionsController::contextMenuEntries(const Mission &mission)
{
    return {{QStringLiteral("download_kmz"), QStringLiteral("sendToLocalAdd")},
            {QStringLiteral("details"), QStringLiteral("details")},
            {QStringLiteral("download_preview"), QStringLiteral("downloadPreviewImage"),
             mission.hasPreview && mission.previewPath.has_value()},
            {QStringLiteral("restore_previous"), QStringLiteral("restorePreviousVersion")}};
}

bool DeviceMissionsController::isLikelyGenericWindowsMtp(const Device &device)
{
    return device.connectionType == ConnectionType::mtp &&
           device.name.contains(QStringLiteral("(generic)"));
}

std::optional<Device> DeviceMissionsController::promotedGenericMtpDevice(const Device &device)
{
    if (!isLikelyGenericWindowsMtp(device))
        return std::nullopt;
    Device promoted = device;
    promoted.name.remove(QStringLiteral(" (generic)"));
    if (promoted.name == device.name)
        return std::nullopt;
    return promoted;
}

void DeviceMissionsController::selectMission(const QString &uuid)
{
    for (const Mission &mission : std::as_const(m_missions)) {
        if (mission.uuid == uuid) {
            m_selected = mission;
            emit selectionChanged();
            return;
        }
    }
}

void DeviceMissionsController::triggerContextAction(const Mission &mission, const QString &value)
{
    // The transfer and details flows connect to these; until then the request is logged.
    if (value == QLatin1String("download_kmz")) {
        log(QStringLiteral("Send to local missions requested: %1").arg(mission.uuid));
        emit downloadKmzRequested(mission);
    } else if (value == QLatin1String("details")) {
        log(QStringLiteral("Details requested: %1").arg(mission.uuid));
        emit detailsRequested(mission);
    } else if (value == QLatin1String("download_preview") && mission.hasPreview &&
               mission.previewPath) {
        log(QStringLiteral("Preview download requested: %1").arg(mission.uuid));
        emit downloadPreviewRequested(mission);
    } else if (value == QLatin1String("restore_previous")) {
        log(QStringLiteral("Restore of a previous version requested: %1").arg(mission.uuid));
        emit restorePreviousRequested(mission);
    }
}

QCoro::Task<QList<Mission>> DeviceMissionsController::loadWithTimeout(MissionService *service,
                                                                      Device device,
                                                                      MissionsListedSink onListed)
{
    auto promise = std::make_shared<QPromise<QList<Mission>>>();
    promise->start();
    QFuture<QList<Mission>> answer = promise->future();
    if (device.connectionType == ConnectionType::mtp) {
        // The listing itself cannot be cancelled; past the time-out its answer is ignored.
        QTimer::singleShot(m_mtpTimeoutMs, this, [promise] {
            if (!promise->future().isFinished()) {
                promise->setException(std::make_exception_ptr(MissionLoadTimeout()));
                promise->finish();
            }
        });
    }
    runDetached(forwardLoad(service, device, promise, std::move(onListed)),
                QStringLiteral("device mission load"));
    QList<Mission> missions = co_await answer;
    co_return missions;
}

QCoro::Task<void>
DeviceMissionsController::loadMissionsForSelectedDevice(bool forcePreviewLazyRefresh)
{
    QPointer<DeviceMissionsController> self(this);
    if (!m_device)
        co_return;
    const Device device = *m_device;
    const QString issue = m_issueOf(device);
    if (device.connectionType == ConnectionType::mtp && issue != kNoIssue) {
        if (issue == QLatin1String("djiRcUnsupported"))
            log(QStringLiteral("DJI RC is connected in MTP mode but treated as not connected: this "
                               "device is blocked for VeltoLink over MTP."));
        log(QStringLiteral(
            "Selected MTP device is visible but not readable via USB protocol. Close "
            "blocking apps or switch USB mode to File transfer (MTP), then refresh."));
        m_missions.clear();
        m_selected.reset();
        emit missionsChanged();
        emit selectionChanged();
        co_return;
    }
    const QString loadKey =
        connectionTypeName(device.connectionType) + QLatin1Char(':') + device.id;
    if (m_isLoading && m_loadKey == loadKey)
        co_return;
    MissionService *service = m_serviceFor ? m_serviceFor(device.connectionType) : nullptr;
    if (!service) {
        log(QStringLiteral("Mission service not configured for %1.")
                .arg(connectionTypeLabel(device.connectionType)));
        co_return;
    }

    const std::optional<QString> previousUuid =
        m_selected ? std::optional(m_selected->uuid) : std::nullopt;
    const int generation = ++m_generation;
    emit waypointTaskStopRequested();
    m_loadKey = loadKey;
    m_isLoading = true;
    m_missions.clear();
    m_selected.reset();
    emit loadingChanged(true);
    emit missionsChanged();
    emit selectionChanged();
    log(QStringLiteral("Scanning DJI waypoint missions on %1...").arg(device.id));

    // The rows are shown as soon as the device has listed them; their counts follow.
    const MissionsListedSink showListed = [self, generation, device,
                                           previousUuid](const QList<Mission> &listed) {
        if (self && self->m_generation == generation)
            self->showMissions(device, listed, previousUuid);
    };
    try {
        const QList<Mission> missions = co_await loadWithTimeout(service, device, showListed);
        if (!self || m_generation != generation)
            co_return;
        // A row the pilot picked while the counts were read stays picked.
        showMissions(device, missions, m_selected ? std::optional(m_selected->uuid) : previousUuid);
        log(QStringLiteral("Missions found: %1.").arg(missions.size()));
        if (forcePreviewLazyRefresh)
            m_previews.triggerForcedLazyPreviewRefresh(device, missions);
        if (isLikelyGenericWindowsMtp(device)) {
            if (missions.isEmpty()) {
                emit mtpModeHintRequested(device);
            } else if (const std::optional<Device> promoted = promotedGenericMtpDevice(device)) {
                if (m_device && sameDevice(*m_device, device))
                    m_device = promoted;
                emit deviceLabelPromoted(*promoted);
            }
        }
        emit waypointTaskStartRequested(m_device && sameDevice(*m_device, device) ? *m_device
                                                                                  : device);
    } catch (const MissionLoadTimeout &) {
        if (!self)
            co_return;
        log(QStringLiteral("Mission scan timeout on Windows MTP (45s). Please refresh again or "
                           "reconnect the device."));
        if (isLikelyGenericWindowsMtp(device))
            emit mtpModeHintRequested(device);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        // Rows listed before the failure go too: the load as a whole did not succeed.
        if (m_generation == generation && !m_missions.isEmpty())
            showMissions(device, {}, std::nullopt);
        log(QStringLiteral("Mission scan error: %1").arg(QString::fromUtf8(error.what())));
        if (isLikelyGenericWindowsMtp(device))
            emit mtpModeHintRequested(device);
    }
    if (self)
        finishLoad(generation);
}

void DeviceMissionsController::showMissions(const Device &device, const QList<Mission> &missions,
                                            const std::optional<QString> &preferredUuid)
{
    std::optional<Mission> selection;
    for (const Mission &mission : missions) {
        if (preferredUuid && mission.uuid == *preferredUuid)
            selection = mission;
    }
    if (!selection && !missions.isEmpty())
        selection = missions.first();
    m_missions = missions;
    m_selected = selection;
    m_previews.keepOnlyCurrentKeys(device, missions);
    emit missionsChanged();
    emit selectionChanged();
}

void DeviceMissionsController::upsertDeviceMission(const Mission &mission, bool select)
{
    QList<Mission> missions = m_missions;
    bool replaced = false;
    for (Mission &entry : missions) {
        if (entry.uuid == mission.uuid) {
            entry = mission;
            replaced = true;
        }
    }
    if (!replaced)
        missions.append(mission);
    sortMissionsNewestFirst(missions);
    m_missions = missions;
    emit missionsChanged();
    if (select || (m_selected && m_selected->uuid == mission.uuid)) {
        m_selected = mission;
        emit selectionChanged();
    }
}

void DeviceMissionsController::finishLoad(int generation)
{
    if (m_generation != generation)
        return; // a newer load owns the flags
    m_isLoading = false;
    m_loadKey.reset();
    emit loadingChanged(false);
}

QCoro::Task<DeviceMissionsController::Preview>
devicePreviewOrNothing(QPointer<DeviceMissionsController> controller, Mission mission)
{
    if (!controller)
        co_return std::nullopt;
    DeviceMissionsController::Preview preview;
    try {
        preview = co_await controller->loadPreview(mission);
    } catch (...) {
        // A failed load is no picture.
    }
    co_return preview;
}

} // namespace velto::app
