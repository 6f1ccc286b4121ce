#pragma once

#include "app/device_missions/device_missions_controller.h"
#include "app/devices/device_controller.h"
#include "core/device.h"
#include "missions/mission.h"
#include "platform/cancellation_token.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace velto::app {

// Fills in the waypoint counts the listing left out (MTP and iOS listings, an MTP reload,
// an overwrite on those kinds), a few missions at a time, in the background. Each mission
// is tried once per listing (its key includes the file date); a newer start or a pause ends
// the running loop at its next check, and the loop idles while a listing or a transfer runs.
// Destroying this ends the loop at once, even while it waits for a device: a count read
// late is dropped. The missions controller must outlive this. GUI thread only.
class WaypointCountTask : public QObject {
    Q_OBJECT
public:
    // Waits the given milliseconds on the event loop (tests answer at once).
    using Delay = std::function<QCoro::Task<void>(int ms)>;

    static constexpr int kBusyWaitMs = 250;
    static constexpr int kBatchPauseMs = 20;

    explicit WaypointCountTask(DeviceMissionsController &missions, QObject *parent = nullptr);
    ~WaypointCountTask() override;

    void setServiceLookup(DeviceMissionsController::ServiceLookup lookup)
    {
        m_serviceFor = std::move(lookup);
    }
    // True while an overwrite or a download runs.
    void setTransferBusy(std::function<bool()> busy) { m_transferBusy = std::move(busy); }
    void setDelay(Delay delay) { m_delay = std::move(delay); }
    void setLog(LogSink log) { m_log = std::move(log); }

    // "<kind>:<device id>:<kmzPath>:<modifiedAt in ms since 1970>".
    static QString missionWaypointKey(const Device &device, const Mission &mission);
    int generation() const { return m_generation; }
    // While counts are being read from the device.
    bool isReading() const { return m_batchesReading > 0; }
    const QSet<QString> &attempts() const { return m_attempts; }

public slots:
    void startMissionWaypointBackground(const velto::Device &device);
    void pauseMissionWaypointBackground();
    void resumeMissionWaypointBackgroundForSelectedDevice();
    // A new listing starts: every mission may be tried again, and the running loop stops.
    void onMissionsLoadStarting();

public:
    // The loop itself (started detached by startMissionWaypointBackground).
    QCoro::Task<void> runMissionWaypointBackground(Device device, int generation);

private:
    bool busy() const;
    void log(const QString &line) const;

    DeviceMissionsController &m_missions;
    DeviceMissionsController::ServiceLookup m_serviceFor;
    std::function<bool()> m_transferBusy;
    Delay m_delay;
    LogSink m_log;
    int m_generation = 0;
    // Batches of a running loop and of loops a newer start left behind.
    int m_batchesReading = 0;
    QSet<QString> m_attempts;
    // Fired by the destructor: the loop stops waiting for reads and pauses.
    CancellationTokenPtr m_ownerGone = CancellationToken::create();
};

} // namespace velto::app
