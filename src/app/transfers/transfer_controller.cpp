#include "app/transfers/transfer_controller.h"

#include "app/pending_picture.h"

#include "app/library/local_library.h"
#include "app/library/local_preview_store.h"
#include "app/library/send_refusal.h"
#include "app/user_prompts.h"
#include "l10n/app_localizations.h"
#include "missions/mission_backup.h"
#include "missions/mission_service.h"
#include "platform/error_hooks.h"
#include "platform/off_loop.h"
#include "transports/adb/adb_transport.h"
#include "transports/transport_registry.h"

#include <QFileInfo>
#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace velto::app {

namespace {

constexpr int kCloseQuestionWidthPx = 520;
constexpr std::chrono::milliseconds kExitPollInterval{50};

} // namespace

TransferController::TransferController(TransferParts parts, TransferOptions options,
                                       QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_options(std::move(options))
    , m_gates(parts.prompts, parts.counters, m_options.gates)
    , m_djiFly(parts.transports, parts.devices, parts.prompts, m_options.log)
    , m_waypointTask(parts.deviceMissions)
{
    m_waypointTask.setServiceLookup(m_options.serviceFor);
    m_waypointTask.setLog(m_options.log);
    m_waypointTask.setTransferBusy([this] { return m_isSendingMission || m_isDownloadingMission; });
    if (m_options.delay) {
        m_waypointTask.setDelay(m_options.delay);
        m_djiFly.setDelay(m_options.delay);
    }
    connect(&m_parts.library, &LocalLibrary::sendToDeviceRequested, this,
            &TransferController::overwrite);
    connect(&m_parts.deviceMissions, &DeviceMissionsController::downloadKmzRequested, this,
            &TransferController::downloadKmz);
    connect(&m_parts.deviceMissions, &DeviceMissionsController::downloadPreviewRequested, this,
            &TransferController::downloadPreview);
    connect(&m_parts.deviceMissions, &DeviceMissionsController::restorePreviousRequested, this,
            &TransferController::restorePrevious);
}

TransferController::~TransferController()
{
    // Ends the running loop at its next check.
    m_waypointTask.pauseMissionWaypointBackground();
}

bool TransferController::isUsingDevice() const
{
    return m_isSendingMission || m_isDownloadingMission || m_waypointTask.isReading();
}

QString TransferController::stepText(TransferStep step)
{
    switch (step) {
    case TransferStep::backingUp:
        return l10n::tr(QStringLiteral("transferBackingUp"));
    case TransferStep::sending:
        return l10n::tr(QStringLiteral("transferSending"));
    case TransferStep::checking:
        return l10n::tr(QStringLiteral("transferChecking"));
    case TransferStep::restoring:
        return l10n::tr(QStringLiteral("transferRestoring"));
    }
    return {};
}

void TransferController::log(const QString &line) const
{
    if (m_options.log)
        m_options.log(line);
}

void TransferController::notify(const QString &text, bool success, int durationMs)
{
    m_parts.prompts.notify(text, success ? NoticeKind::success : NoticeKind::error, durationMs);
}

void TransferController::trackUsageEvent(const QString &event, const QString &screen,
                                         UsageEventOptions options)
{
    if (m_options.gates.trackUsageEvent)
        m_options.gates.trackUsageEvent(event, screen, std::move(options));
}

MissionService *TransferController::serviceFor(const Device &device) const
{
    return m_options.serviceFor ? m_options.serviceFor(device.connectionType) : nullptr;
}

bool TransferController::requireService(const Device &device, MissionService **service) const
{
    *service = serviceFor(device);
    if (!*service)
        log(QStringLiteral("Mission service not configured for %1.")
                .arg(connectionTypeLabel(device.connectionType)));
    return *service != nullptr;
}

void TransferController::setSending(bool sending)
{
    if (m_isSendingMission == sending)
        return;
    m_isSendingMission = sending;
    emit sendingChanged(sending);
    emit transferStateChanged();
}

void TransferController::setDownloading(bool downloading)
{
    if (m_isDownloadingMission == downloading)
        return;
    m_isDownloadingMission = downloading;
    emit downloadingChanged(downloading);
    emit transferStateChanged();
}

void TransferController::setRunningStep(const QString &uuid, std::optional<TransferStep> step)
{
    m_runningStep = step;
    emit transferStepChanged(uuid, step ? std::optional<QString>(stepText(*step)) : std::nullopt);
    emit transferStateChanged();
}

bool TransferController::canCancelTransfer() const
{
    return m_cancellation && !m_cancellation->isCancelled() && m_runningStep &&
           *m_runningStep != TransferStep::restoring;
}

void TransferController::pauseWaypointTask()
{
    m_waypointTask.pauseMissionWaypointBackground();
}

void TransferController::resumeWaypointTask()
{
    m_waypointTask.resumeMissionWaypointBackgroundForSelectedDevice();
}

void TransferController::invalidateDevicePreviewCacheForMission(const Device &device,
                                                                const Mission &mission)
{
    m_parts.deviceMissions.previews().invalidateMission(device, mission);
    log(QStringLiteral("Device preview cache invalidated for mission %1.").arg(mission.uuid));
}

QCoro::Task<void> TransferController::refreshSingleDeviceMission(Device device, Mission mission)
{
    QPointer<TransferController> self(this);
    MissionService *service = serviceFor(device);
    if (!service)
        co_return;
    const std::optional<Mission> reloaded =
        co_await service->loadMissionByUuid(device, mission.uuid, missionWaypointRoot(mission));
    if (!self || !reloaded)
        co_return;
    invalidateDevicePreviewCacheForMission(device, mission);
    m_parts.deviceMissions.upsertDeviceMission(*reloaded, true);
}

QCoro::Task<QImage> TransferController::devicePreviewImage(Mission mission)
{
    // Absent: the card shows its placeholder.
    const std::optional<QByteArray> bytes =
        co_await devicePreviewOrNothing(&m_parts.deviceMissions, mission);
    co_return co_await decodePreview(bytes);
}

QCoro::Task<QImage> TransferController::localPreviewImage(LocalMission mission)
{
    const std::optional<QByteArray> bytes =
        co_await localPreviewOrNothing(&m_parts.localPreviews, mission);
    co_return co_await decodePreview(bytes);
}

void TransferController::overwriteSelected()
{
    runDetached(sendSelectedLocalMissionToDevice(), QStringLiteral("send to device"));
}

void TransferController::overwrite(const LocalMission &source)
{
    runDetached(sendLocalMissionToSelectedDevice(source), QStringLiteral("send to device"));
}

void TransferController::overwriteMission(const LocalMission &source, const Mission &target)
{
    runDetached(sendLocalMissionToDeviceMission(source, target.uuid),
                QStringLiteral("send to device"));
}

void TransferController::onLocalMissionDropped(const QString &localPath, const QString &deviceUuid)
{
    std::optional<LocalMission> source;
    for (const LocalMission &mission : m_parts.library.missions()) {
        if (mission.path == localPath)
            source = mission;
    }
    if (source) {
        runDetached(sendLocalMissionToDeviceMission(*source, deviceUuid),
                    QStringLiteral("send to device"));
        return;
    }
    runDetached(sendOutsideFileToDeviceMission(localPath, deviceUuid),
                QStringLiteral("send to device"));
}

QCoro::Task<void> TransferController::sendOutsideFileToDeviceMission(QString localPath,
                                                                     QString targetUuid)
{
    QPointer<TransferController> self(this);
    // A file from outside the library is looked at as the scan would look at it.
    const std::function<LocalMission()> read = [localPath] {
        return readLocalMissionFile(localPath);
    };
    const LocalMission source = co_await runOffLoop(read);
    if (self)
        co_await sendLocalMissionToDeviceMission(source, targetUuid);
}

void TransferController::downloadKmz(const Mission &mission)
{
    runDetached(downloadMissionKmz(mission), QStringLiteral("KMZ download"));
}

void TransferController::downloadPreview(const Mission &mission)
{
    runDetached(downloadMissionPreview(mission), QStringLiteral("preview download"));
}

void TransferController::restorePrevious(const Mission &mission)
{
    runDetached(restorePreviousVersion(mission), QStringLiteral("restore previous version"));
}

void TransferController::cancelTransfer()
{
    if (!canCancelTransfer())
        return;
    log(QStringLiteral("Transfer cancel requested."));
    m_cancellation->cancel();
    emit transferStateChanged();
}

QCoro::Task<bool> TransferController::finishTransfersBeforeExit()
{
    QPointer<TransferController> self(this);
    if (!m_isSendingMission && !m_isDownloadingMission)
        co_return true;
    Prompt prompt;
    prompt.guardKey = QStringLiteral("transferRunningOnClose");
    prompt.title = l10n::tr(QStringLiteral("transferRunningTitle"));
    prompt.body = l10n::tr(QStringLiteral("transferRunningCloseBody"));
    prompt.icon = PromptIcon::warning;
    prompt.widthPx = kCloseQuestionWidthPx;
    PromptButton keep{l10n::tr(QStringLiteral("cancel"))};
    PromptButton stop{l10n::tr(QStringLiteral("stopAndClose")), true};
    prompt.buttons = {keep, stop};
    const int answer = co_await m_parts.prompts.ask(std::move(prompt));
    if (!self || answer != 1)
        co_return false;
    cancelTransfer();
    // A download cannot be cut short; a restore must not be: both are waited for. Looked at
    // now and then rather than awaited as a signal: the flags change in bursts of signals,
    // and a signal wait of QCoro 0.8 resumed twice would resume a finished frame.
    while (self && (m_isSendingMission || m_isDownloadingMission))
        co_await QCoro::sleepFor(kExitPollInterval);
    co_return !self.isNull();
}

QCoro::Task<void> TransferController::pruneOldBackups()
{
    QPointer<TransferController> self(this);
    const QString root = m_options.backupsRoot;
    const QDateTime now = m_options.clock();
    if (root.isEmpty())
        co_return;
    const std::function<QStringList()> prune = [root, now] {
        return pruneMissionBackups(root, now, kBackupMaxAgeDays);
    };
    const QStringList removed = co_await runOffLoop(prune);
    if (self && !removed.isEmpty())
        log(QStringLiteral("Removed %1 mission backups older than %2 days.")
                .arg(removed.size())
                .arg(kBackupMaxAgeDays));
}

} // namespace velto::app
