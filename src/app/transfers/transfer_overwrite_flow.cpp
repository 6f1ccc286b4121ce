// The send flow: from the user's command through the gates and the confirmation to the
// safe overwrite and the refreshed list.

#include "app/transfers/transfer_controller.h"

#include "app/library/local_library.h"
#include "app/library/local_preview_store.h"
#include "app/library/send_refusal.h"
#include "app/transfers/transfer_counters.h"
#include "app/user_prompts.h"
#include "core/command_result.h"
#include "core/errors.h"
#include "l10n/app_localizations.h"
#include "missions/mission_service.h"
#include "platform/error_hooks.h"
#include "platform/off_loop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>

namespace velto::app {

namespace {

constexpr int kConfirmYes = 1;
constexpr int kReplaceAnyway = 1;
constexpr int kUnreadableQuestionWidthPx = 520;

QCoro::Task<bool> answerNo()
{
    co_return false;
}

QByteArray readMissionFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StateError(QStringLiteral("Cannot read ") + QDir::toNativeSeparators(path) +
                         QStringLiteral(": ") + file.errorString());
    if (file.size() > kMaxMissionFileBytes)
        throw StateError(QDir::toNativeSeparators(path) +
                         QStringLiteral(" is too large to be a waypoint mission"));
    return file.readAll();
}

QString countText(const std::optional<int> &count)
{
    return count ? QString::number(*count) : QStringLiteral("?");
}

QString outcomeNotice(const SafeOverwriteResult &result)
{
    if (result.status == SafeOverwriteResult::Status::restored)
        return l10n::tr(QStringLiteral("transferRestored"));
    return l10n::tr(QStringLiteral("transferRestoreFailed"),
                    {{QStringLiteral("path"), QDir::toNativeSeparators(result.backup.kmzPath)}});
}

} // namespace

QCoro::Task<void> TransferController::sendSelectedLocalMissionToDevice()
{
    const std::optional<LocalMission> selected = m_parts.library.selectedMission();
    if (!selected) {
        log(QStringLiteral("No local mission selected."));
        co_return;
    }
    co_await sendLocalMissionToSelectedDevice(*selected);
}

QCoro::Task<void> TransferController::sendLocalMissionToDeviceMission(LocalMission source,
                                                                      QString targetUuid)
{
    bool listed = false;
    for (const Mission &mission : m_parts.deviceMissions.missions())
        listed = listed || mission.uuid == targetUuid;
    if (listed && !m_isSendingMission) {
        m_parts.deviceMissions.selectMission(targetUuid);
        m_parts.library.selectMission(source.path);
    }
    co_await sendLocalMissionToSelectedDevice(source);
}

QCoro::Task<void> TransferController::sendLocalMissionToSelectedDevice(LocalMission source)
{
    QPointer<TransferController> self(this);
    const std::optional<Device> device = m_parts.devices.selectedDevice();
    const std::optional<Mission> target = m_parts.deviceMissions.selectedMission();
    // The listed missions must be the selected device's (not a list still being replaced).
    const std::optional<Device> listed = m_parts.deviceMissions.selectedDevice();
    const bool sameList = device && listed && sameDevice(*device, *listed);
    if (!device || !target || !sameList || m_isSendingMission) {
        log(QStringLiteral("Select both a device mission and a local mission first."));
        co_return;
    }
    MissionService *service = nullptr;
    if (!requireService(*device, &service))
        co_return;
    // Refused before any question: the gates and the confirmation would be asked for nothing.
    if (const std::optional<QString> refusal = sendRefusalReason(source)) {
        log(QStringLiteral("Send to device refused for \"%1\": %2").arg(source.name, *refusal));
        m_parts.prompts.notify(*refusal, NoticeKind::error, kFailureNoticeMs);
        co_return;
    }

    const MandatoryUpdateGateResult mandatory =
        co_await m_gates.ensureMandatoryUpdateTransferAccepted();
    if (!self)
        co_return;
    if (!mandatory.proceed) {
        log(QStringLiteral("Send to device cancelled due to mandatory update warning."));
        co_return;
    }
    const AuthorGateResult author = co_await m_gates.ensureVeltoAuthorWarningAccepted(source);
    if (!self)
        co_return;
    if (!author.proceed) {
        log(QStringLiteral("Send to device cancelled after mission source warning."));
        co_return;
    }
    co_await m_djiFly.refreshDjiFlyCheckState();
    if (!self)
        co_return;
    const bool confirmed = co_await confirmOverwriteDialog(*target, source);
    if (!self)
        co_return;
    if (!confirmed) {
        log(QStringLiteral("Send to device cancelled."));
        co_return;
    }
    // The dialogs left the window usable: the target must still be the one confirmed.
    const std::optional<Device> deviceNow = m_parts.devices.selectedDevice();
    if (m_isSendingMission || !deviceNow || !sameDevice(*deviceNow, *device)) {
        log(QStringLiteral("Send to device cancelled: the device selection changed."));
        co_return;
    }

    OverwriteJob job;
    job.device = *device;
    job.target = *target;
    job.sourceName = source.name;
    job.sourcePath = source.path;
    job.localSource = source;
    job.successNoticeKey = QStringLiteral("missionSentToDevice");
    const bool sent = co_await runSafeOverwrite(job);
    if (!self || !sent)
        co_return;
    if (mandatory.prompted)
        m_parts.counters.incrementMandatoryUpdateTransferCounter();
    if (author.nonVelto)
        m_parts.counters.incrementNonVeltoTransferCounter();
}

QCoro::Task<bool> TransferController::confirmOverwriteDialog(Mission target, LocalMission source)
{
    // The dialog opens at once; each card fills in when its preview arrives.
    auto devicePicture = std::make_shared<PendingPicture>();
    auto localPicture = std::make_shared<PendingPicture>();
    runDetached(resolveFrom(devicePicture, devicePreviewImage(target)),
                QStringLiteral("device preview of the confirmation"));
    runDetached(resolveFrom(localPicture, localPreviewImage(source)),
                QStringLiteral("local preview of the confirmation"));

    Prompt prompt;
    prompt.guardKey = QStringLiteral("confirmOverwrite");
    prompt.title = l10n::tr(QStringLiteral("confirmOverwriteTitle"));
    prompt.widthPx = kConfirmDialogWidthPx;
    // The data flows from the local mission (right) onto the device mission (left).
    prompt.previews = {PromptPreview{l10n::tr(QStringLiteral("device")), devicePicture},
                       PromptPreview{l10n::tr(QStringLiteral("local")), localPicture}};
    prompt.picturesSeparator = QStringLiteral("\u2190");
    QStringList body;
    body << l10n::tr(QStringLiteral("overwriteWaypointCounts"),
                     {{QStringLiteral("device"), countText(target.waypointCount)},
                      {QStringLiteral("local"), countText(source.waypointCount)}});
    const int localCount = source.waypointCount.value_or(0);
    if (localCount > kTooManyWaypoints) {
        prompt.icon = PromptIcon::error;
        body << l10n::tr(QStringLiteral("waypointsFarTooManyWarning"),
                         {{QStringLiteral("count"), QString::number(localCount)}});
    } else if (localCount > kManyWaypoints) {
        prompt.icon = PromptIcon::warning;
        body << l10n::tr(QStringLiteral("waypointsManyWarning"),
                         {{QStringLiteral("count"), QString::number(localCount)}});
    }
    body << l10n::tr(QStringLiteral("confirmOverwriteBody"));
    prompt.body = body.join(QStringLiteral("\n\n"));
    PromptButton no{l10n::tr(QStringLiteral("no"))};
    PromptButton yes{l10n::tr(QStringLiteral("yes")), true};
    prompt.buttons = {no, yes};
    const int pressed = co_await m_parts.prompts.ask(std::move(prompt));
    co_return pressed == kConfirmYes;
}

QCoro::Task<bool> TransferController::confirmReplacingUnreadable(MissionBackup backup)
{
    QPointer<TransferController> self(this);
    Prompt prompt;
    prompt.guardKey = QStringLiteral("replaceUnreadableMission");
    prompt.title = l10n::tr(QStringLiteral("deviceMissionUnreadableTitle"));
    prompt.body = l10n::tr(QStringLiteral("deviceMissionUnreadableBody"),
                           {{QStringLiteral("path"), QDir::toNativeSeparators(backup.kmzPath)}});
    prompt.icon = PromptIcon::warning;
    prompt.widthPx = kUnreadableQuestionWidthPx;
    PromptButton keep{l10n::tr(QStringLiteral("cancel"))};
    PromptButton replace{l10n::tr(QStringLiteral("replaceAnyway")), true, true};
    prompt.buttons = {keep, replace};
    const int answer = co_await m_parts.prompts.ask(std::move(prompt));
    if (!self)
        co_return false;
    if (answer != kReplaceAnyway) {
        log(QStringLiteral("Send to device cancelled: the device's unreadable mission file was "
                           "kept (a copy is at %1).")
                .arg(QDir::toNativeSeparators(backup.kmzPath)));
        cancelTransfer();
        co_return false;
    }
    log(QStringLiteral("Replacing the device's unreadable mission file as asked; its copy is at "
                       "%1.")
            .arg(QDir::toNativeSeparators(backup.kmzPath)));
    co_return true;
}

SafeOverwriteRequest TransferController::buildRequest(const OverwriteJob &job,
                                                      const QByteArray &bytes)
{
    SafeOverwriteRequest request;
    request.device = job.device;
    request.target = job.target;
    request.missionBytes = bytes;
    request.sourceLabel = job.sourceName;
    request.sourcePath = job.sourcePath;
    request.backupsRoot = m_options.backupsRoot;
    request.acceptUnreadableSource = job.acceptUnreadableSource;
    request.previewPictureBytes = job.previewPicture;
    request.cancellation = m_cancellation;
    if (job.localSource) {
        // The picture the user just saw in the confirmation, from the local preview store.
        QPointer<LocalPreviewStore> store(&m_parts.localPreviews);
        const LocalMission source = *job.localSource;
        request.renderPreview = [store, source](QByteArray, QString) {
            return localPreviewOrNothing(store, source);
        };
    }
    QPointer<TransferController> self(this);
    request.confirmUnreadableTarget = [self](MissionBackup backup) {
        return self ? self->confirmReplacingUnreadable(std::move(backup)) : answerNo();
    };
    const QString uuid = job.target.uuid;
    request.progress = [self, uuid](TransferStep step) {
        if (self)
            self->setRunningStep(uuid, step);
    };
    return request;
}

QCoro::Task<bool> TransferController::runSafeOverwrite(OverwriteJob job)
{
    QPointer<TransferController> self(this);
    MissionService *service = serviceFor(job.device);
    if (!service)
        co_return false;
    pauseWaypointTask();
    setSending(true);
    m_cancellation = CancellationToken::create();
    m_runningSourceName = QFileInfo(job.sourceName).fileName();
    QElapsedTimer elapsed;
    elapsed.start();
    if (job.isImport)
        trackUsageEvent(QStringLiteral("import_start"), QStringLiteral("home_overwrite"), {});
    setRunningStep(job.target.uuid, TransferStep::backingUp);

    bool sent = false;
    try {
        QByteArray bytes = job.bytes;
        if (bytes.isEmpty()) {
            const QString path = job.sourcePath;
            const std::function<QByteArray()> read = [path] {
                return readMissionFile(path);
            };
            bytes = co_await runOffLoop(read);
        }
        const MissionLogSink sink = m_options.log;
        SafeOverwriteRequest request = buildRequest(job, bytes);
        const SafeOverwriteResult result =
            co_await overwriteMissionSafely(*service, std::move(request), sink);
        if (!self)
            co_return false;
        if (result.succeeded()) {
            log(QStringLiteral("Read-back check passed: the device holds the %1 bytes sent.")
                    .arg(bytes.size()));
            co_await finishSuccessfulOverwrite(job, result);
            if (!self)
                co_return false;
            sent = true;
            if (job.isImport)
                trackUsageEvent(QStringLiteral("import_ok"), QStringLiteral("home_overwrite"),
                                UsageEventOptions{QString(), elapsed.elapsed()});
        } else {
            // The device may hold the restored copy with a preview put back: the cached
            // thumbnail is void either way.
            invalidateDevicePreviewCacheForMission(job.device, job.target);
            // The safe overwrite logged the error, both sizes of a read-back difference and
            // whether the previous version is back.
            const QString failure = result.cancelled ? QStringLiteral("cancelled") : result.failure;
            reportOverwriteFailure(job, elapsed.elapsed(),
                                   std::make_exception_ptr(StateError(failure)));
            if (result.cancelled)
                m_parts.prompts.notify(cancelledOutcomeText(result), NoticeKind::info,
                                       kFailureNoticeMs);
            else
                notify(l10n::tr(QStringLiteral("sendToDeviceFailed"),
                                {{QStringLiteral("error"), failure}}) +
                           QLatin1Char('\n') + outcomeNotice(result),
                       false, kFailureNoticeMs);
        }
    } catch (const std::exception &error) {
        if (self) {
            const QString text = errorText(error);
            log(QStringLiteral("Send to device error: ") + text);
            reportOverwriteFailure(job, elapsed.elapsed(), std::current_exception());
            // Cancelled before anything was sent: nothing on the device changed.
            if (isCancelled(m_cancellation))
                m_parts.prompts.notify(l10n::tr(QStringLiteral("transferCancelledUnchanged")),
                                       NoticeKind::info, kFailureNoticeMs);
            else
                notify(l10n::tr(QStringLiteral("sendToDeviceFailed"),
                                {{QStringLiteral("error"), text}}),
                       false, kFailureNoticeMs);
        }
    }
    if (!self)
        co_return sent;
    m_cancellation.reset();
    m_runningSourceName.clear();
    setRunningStep(job.target.uuid, std::nullopt);
    setSending(false);
    resumeWaypointTask();
    co_return sent;
}

QCoro::Task<void> TransferController::finishSuccessfulOverwrite(OverwriteJob job,
                                                                SafeOverwriteResult result)
{
    Q_UNUSED(result);
    const Device device = job.device;
    const Mission target = job.target;
    invalidateDevicePreviewCacheForMission(device, target);
    notify(l10n::tr(job.successNoticeKey), true, kSuccessNoticeMs);
    if (device.connectionType == ConnectionType::adb) {
        try {
            co_await refreshSingleDeviceMission(device, target);
        } catch (const std::exception &error) {
            // The mission is on the device and checked; only the list lags behind.
            log(QStringLiteral("Mission list refresh after overwrite failed: ") + errorText(error));
        }
        co_return;
    }
    Mission refreshed;
    refreshed.uuid = target.uuid;
    refreshed.kmzPath = target.kmzPath;
    refreshed.previewPath = target.previewPath;
    refreshed.hasPreview = target.hasPreview;
    refreshed.modifiedAt = m_options.clock();
    m_parts.deviceMissions.upsertDeviceMission(refreshed, true);
}

QString TransferController::cancelledOutcomeText(const SafeOverwriteResult &result) const
{
    if (result.status == SafeOverwriteResult::Status::restored)
        return l10n::tr(QStringLiteral("transferCancelledRestored"));
    return l10n::tr(QStringLiteral("transferCancelled")) + QLatin1Char('\n') +
           outcomeNotice(result);
}

void TransferController::reportOverwriteFailure(const OverwriteJob &job, qint64 elapsedMs,
                                                std::exception_ptr error)
{
    if (job.isImport) {
        UsageEventOptions options;
        options.result = QStringLiteral("exception");
        options.durationMs = elapsedMs;
        options.device = job.device;
        options.error = error;
        options.extra = QJsonObject{
            {QStringLiteral("local_mission_name"), job.sourceName},
            {QStringLiteral("local_mission_path"), job.sourcePath},
            {QStringLiteral("target_uuid"), job.target.uuid},
            {QStringLiteral("target_mission_path"), job.target.kmzPath},
            {QStringLiteral("target_preview_path"),
             job.target.previewPath ? QJsonValue(*job.target.previewPath) : QJsonValue()},
        };
        trackUsageEvent(QStringLiteral("import_fail"), QStringLiteral("home_overwrite"), options);
    }
}

} // namespace velto::app
