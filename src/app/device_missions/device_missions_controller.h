#pragma once

#include "app/device_missions/device_preview_store.h"
#include "app/mission_lists/menu_entry.h"
#include "core/device.h"
#include "missions/mission.h"
#include "missions/mission_service.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto::app {

// The missions of the selected device: loads guarded by a generation number (only the
// newest load publishes) and a load key (a second identical request is ignored while the
// first runs), the MTP time-out, the selection, and the thumbnails through the
// DevicePreviewStore. Flows that belong elsewhere (waypoint counting, transfers, details,
// device relabelling, the MTP mode hint) are asked for through signals. GUI thread only.
class DeviceMissionsController : public QObject {
    Q_OBJECT
public:
    using Preview = DevicePreviewStore::Preview;
    using ServiceLookup = DevicePreviewStore::ServiceLookup;
    // The device's MTP readability issue: "none", "djiRcUnsupported", ...
    using ReadabilityLookup = std::function<QString(const Device &)>;

    static constexpr int kDefaultMtpLoadTimeoutMs = 45000;

    explicit DeviceMissionsController(DevicePreviewStore &previews, QObject *parent = nullptr);

    void setServiceLookup(ServiceLookup lookup);
    void setReadabilityLookup(ReadabilityLookup lookup) { m_issueOf = std::move(lookup); }
    void setMtpLoadTimeoutMs(int ms) { m_mtpTimeoutMs = ms; }
    // The device the panel shows; loading is started separately.
    void setSelectedDevice(std::optional<Device> device);
    std::optional<Device> selectedDevice() const { return m_device; }
    // Nothing is selected any more: forgets the device and its missions; a running load
    // drops its result.
    void clearSelectedDevice();

    const QList<Mission> &missions() const { return m_missions; }
    std::optional<Mission> selectedMission() const { return m_selected; }
    bool isLoading() const { return m_isLoading; }
    int loadGeneration() const { return m_generation; }
    std::optional<QString> loadKey() const { return m_loadKey; }
    // The list's empty text, or absent when the list should use its own.
    std::optional<QString> emptyMessage() const;
    DevicePreviewStore &previews() { return m_previews; }

    // The thumbnail of a mission of the selected device (shared per key).
    QFuture<Preview> loadPreview(const Mission &mission);
    // The entries of a device mission's context menu (the last puts a backup back).
    static QList<MenuEntry> contextMenuEntries(const Mission &mission);

    // An MTP device whose name contains "(generic)".
    static bool isLikelyGenericWindowsMtp(const Device &device);
    // The device with every " (generic)" removed from its name; absent when nothing changes.
    static std::optional<Device> promotedGenericMtpDevice(const Device &device);

    QCoro::Task<void> loadMissionsForSelectedDevice(bool forcePreviewLazyRefresh = false);

    // Replaces the listed mission with the same uuid, or adds it, keeping the list newest
    // first; it becomes the selection when `select` or when it already was.
    void upsertDeviceMission(const Mission &mission, bool select);

public slots:
    void selectMission(const QString &uuid);
    void triggerContextAction(const velto::Mission &mission, const QString &value);

signals:
    void logMessage(const QString &line);
    void missionsChanged();
    void selectionChanged();
    void loadingChanged(bool loading);
    // A thumbnail changed (a lazy refresh brought new bytes): repaint.
    void previewsChanged();
    void waypointTaskStopRequested();
    void waypointTaskStartRequested(const velto::Device &device);
    // The device list should show the relabelled device (same id and kind).
    void deviceLabelPromoted(const velto::Device &relabelled);
    void mtpModeHintRequested(const velto::Device &device);
    void downloadKmzRequested(const velto::Mission &mission);
    void detailsRequested(const velto::Mission &mission);
    void downloadPreviewRequested(const velto::Mission &mission);
    void restorePreviousRequested(const velto::Mission &mission);

private:
    // `onListed` hears the list before its waypoint counts are read.
    QCoro::Task<QList<Mission>> loadWithTimeout(MissionService *service, Device device,
                                                MissionsListedSink onListed);
    // Shows `missions`, keeping the mission named `preferredUuid` selected when listed, else
    // the first.
    void showMissions(const Device &device, const QList<Mission> &missions,
                      const std::optional<QString> &preferredUuid);
    void finishLoad(int generation);
    void log(const QString &line) { emit logMessage(line); }

    DevicePreviewStore &m_previews;
    ServiceLookup m_serviceFor;
    ReadabilityLookup m_issueOf;
    int m_mtpTimeoutMs = kDefaultMtpLoadTimeoutMs;
    std::optional<Device> m_device;
    QList<Mission> m_missions;
    std::optional<Mission> m_selected;
    bool m_isLoading = false;
    int m_generation = 0;
    std::optional<QString> m_loadKey;
};

// The mission's preview through `controller`, or absent when the controller is gone or the
// load failed: for callers that show a picture when there is one and go on without otherwise.
QCoro::Task<DeviceMissionsController::Preview>
devicePreviewOrNothing(QPointer<DeviceMissionsController> controller, Mission mission);

} // namespace velto::app
