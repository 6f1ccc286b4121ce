#pragma once

#include "app/common/app_clock.h"
#include "app/device_missions/device_missions_controller.h"
#include "app/device_missions/waypoint_count_task.h"
#include "app/devices/device_controller.h"
#include "app/library/local_mission.h"
#include "app/transfers/dji_fly_check.h"
#include "app/transfers/transfer_gates.h"
#include "core/device.h"
#include "missions/mission.h"
#include "missions/mission_transfer.h"
#include "platform/cancellation_token.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto {
class MissionService;
class TransportRegistry;
} // namespace velto

namespace velto::app {

class LocalLibrary;
class LocalPreviewStore;
class TransferCounters;
class UserPrompts;

// The objects the transfer flows read and change; all must outlive the controller.
struct TransferParts {
    TransportRegistry &transports;
    DeviceController &devices;
    DeviceMissionsController &deviceMissions;
    LocalLibrary &library;
    LocalPreviewStore &localPreviews;
    UserPrompts &prompts;
    TransferCounters &counters;
};

struct TransferOptions {
    DeviceMissionsController::ServiceLookup serviceFor;
    // Where the verified backups go ("<root>/<device>/<uuid>/<time>/"); the application's
    // "backups" folder in the application-support folder.
    QString backupsRoot;
    // The gates' update answer, usage events and browser opener.
    TransferGateOptions gates;
    LogSink log;
    Clock clock = systemClock();
    // Waits on the event loop (tests answer at once); used by the waypoint task and the DJI
    // Fly re-check.
    std::function<QCoro::Task<void>(int ms)> delay;
};

// The transfers of the home screen: overwriting a device mission with a local one (behind
// the update and author gates, the DJI Fly check and a side-by-side confirmation, through
// the safe overwrite that backs up, reads back and restores), putting a backed-up version
// back, and saving a device mission's KMZ or preview into the local folder. Owns the
// waypoint-count task and the DJI Fly check. One overwrite and one download at a time.
// GUI thread only; no widgets.
class TransferController : public QObject {
    Q_OBJECT
public:
    static constexpr int kConfirmDialogWidthPx = 760;
    // DJI Fly is known to become unstable beyond this many waypoints...
    static constexpr int kManyWaypoints = 99;
    // ...and much more so beyond this.
    static constexpr int kTooManyWaypoints = 250;
    static constexpr int kBackupMaxAgeDays = 90;
    static constexpr int kSuccessNoticeMs = 2000;
    static constexpr int kFailureNoticeMs = 3000;

    TransferController(TransferParts parts, TransferOptions options, QObject *parent = nullptr);
    ~TransferController() override;

    bool isSendingMission() const { return m_isSendingMission; }
    bool isDownloadingMission() const { return m_isDownloadingMission; }
    // A send, a restore, a download or a batch of waypoint counts is talking to the device:
    // a device probe beside it would slow it down and may change the selection under it.
    bool isUsingDevice() const;
    TransferGates &gates() { return m_gates; }
    DjiFlyCheck &djiFlyCheck() { return m_djiFly; }
    WaypointCountTask &waypointTask() { return m_waypointTask; }
    const QString &backupsRoot() const { return m_options.backupsRoot; }

    // The row text of a step ("Backing up…").
    static QString stepText(TransferStep step);
    // The running overwrite's step and the file it sends; nullopt / empty when none runs.
    std::optional<TransferStep> runningStep() const { return m_runningStep; }
    const QString &runningSourceName() const { return m_runningSourceName; }
    // An overwrite runs, was not cancelled yet and is not putting the previous version back
    // (which must finish).
    bool canCancelTransfer() const;
    // Closing the window: while a transfer runs, asks whether to stop it; on yes cancels it
    // and waits for its end (the device holding its previous mission). False: the pilot
    // let it run and the window stays.
    QCoro::Task<bool> finishTransfersBeforeExit();

    // The flows, awaitable (tests and the fire-and-forget slots below).
    QCoro::Task<void> sendSelectedLocalMissionToDevice();
    QCoro::Task<void> sendLocalMissionToSelectedDevice(LocalMission source);
    // Selects the target first (a drop on a device mission row), then as above.
    QCoro::Task<void> sendLocalMissionToDeviceMission(LocalMission source, QString targetUuid);
    QCoro::Task<bool> confirmOverwriteDialog(Mission target, LocalMission source);
    QCoro::Task<void> downloadMissionKmz(Mission mission);
    QCoro::Task<std::optional<QString>> resolveKmzDownloadPath(QString path);
    QCoro::Task<void> downloadMissionPreview(Mission mission);
    QCoro::Task<void> restorePreviousVersion(Mission mission);
    QCoro::Task<void> refreshSingleDeviceMission(Device device, Mission mission);
    // Removes backups older than 90 days, never a mission's newest (start-up).
    QCoro::Task<void> pruneOldBackups();

public slots:
    void overwriteSelected();
    void overwrite(const velto::app::LocalMission &source);
    void overwriteMission(const velto::app::LocalMission &source, const velto::Mission &target);
    // A local mission file dropped on a device mission row.
    void onLocalMissionDropped(const QString &localPath, const QString &deviceUuid);
    void downloadKmz(const velto::Mission &mission);
    void downloadPreview(const velto::Mission &mission);
    void restorePrevious(const velto::Mission &mission);
    // Stops the running overwrite; the device keeps or gets back its previous mission.
    void cancelTransfer();

signals:
    // The step an overwrite of the device mission is at; nullopt when it ended.
    void transferStepChanged(const QString &deviceUuid, std::optional<QString> stepText);
    void sendingChanged(bool sending);
    // The running step, whether it can be cancelled, or whether a transfer runs changed.
    void transferStateChanged();
    void downloadingChanged(bool downloading);

private:
    // One safe overwrite of `target` with `bytes`: steps 6 to 21 of a send and all of a
    // restore. Gives true when the device holds the new bytes.
    struct OverwriteJob {
        Device device;
        Mission target;
        QString sourceName;
        QString sourcePath;
        // Empty: read from sourcePath.
        QByteArray bytes;
        QByteArray previewPicture;
        bool acceptUnreadableSource = false;
        // A send of a local mission (events, preview from the local store); false: restore.
        bool isImport = true;
        std::optional<LocalMission> localSource;
        QString successNoticeKey;
    };
    QCoro::Task<bool> runSafeOverwrite(OverwriteJob job);
    QCoro::Task<void> sendOutsideFileToDeviceMission(QString localPath, QString targetUuid);
    QCoro::Task<void> finishSuccessfulOverwrite(OverwriteJob job, SafeOverwriteResult result);
    // The "import_fail" event of a send (restores send none).
    void reportOverwriteFailure(const OverwriteJob &job, qint64 elapsedMs,
                                std::exception_ptr error);
    SafeOverwriteRequest buildRequest(const OverwriteJob &job, const QByteArray &bytes);
    // The device's file is no readable mission (its copy is made): replace it anyway?
    QCoro::Task<bool> confirmReplacingUnreadable(MissionBackup backup);

    // What a download needs; absent (nothing starts) without a device, a local folder or a
    // service, or while another download runs.
    struct DownloadStart {
        Device device;
        QString folder;
        MissionService *service = nullptr;
    };
    std::optional<DownloadStart> downloadStart() const;

    MissionService *serviceFor(const Device &device) const;
    bool requireService(const Device &device, MissionService **service) const;
    void invalidateDevicePreviewCacheForMission(const Device &device, const Mission &mission);
    void setSending(bool sending);
    void setRunningStep(const QString &uuid, std::optional<TransferStep> step);
    QString cancelledOutcomeText(const SafeOverwriteResult &result) const;
    void setDownloading(bool downloading);
    void pauseWaypointTask();
    void resumeWaypointTask();
    void trackUsageEvent(const QString &event, const QString &screen, UsageEventOptions options);
    void notify(const QString &text, bool success, int durationMs);
    void log(const QString &line) const;
    QCoro::Task<QImage> devicePreviewImage(Mission mission);
    QCoro::Task<QImage> localPreviewImage(LocalMission mission);

    TransferParts m_parts;
    TransferOptions m_options;
    TransferGates m_gates;
    DjiFlyCheck m_djiFly;
    WaypointCountTask m_waypointTask;
    bool m_isSendingMission = false;
    bool m_isDownloadingMission = false;
    CancellationTokenPtr m_cancellation;
    std::optional<TransferStep> m_runningStep;
    QString m_runningSourceName;
};

} // namespace velto::app
