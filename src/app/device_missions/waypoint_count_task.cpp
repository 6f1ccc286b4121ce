#include "app/device_missions/waypoint_count_task.h"

#include "core/errors.h"
#include "missions/mission_service.h"
#include "platform/cancellable_await.h"
#include "platform/error_hooks.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <vector>

namespace velto::app {

namespace {

QCoro::Task<void> waitOnLoop(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

struct CountOutcome {
    Mission mission;
    std::optional<int> count;
    QString error;
};

QCoro::Task<CountOutcome> countOne(MissionService *service, Device device, Mission mission)
{
    CountOutcome outcome{mission, std::nullopt, {}};
    try {
        outcome.count = co_await service->loadWaypointCountForMission(device, mission);
    } catch (const std::exception &error) {
        outcome.error = errorText(error);
    }
    co_return outcome;
}

// A mission overwritten or reloaded while its count was read has a new key; the count of
// the old file must not replace it.
bool stillListed(const QList<Mission> &missions, const Device &device, const Mission &mission)
{
    const QString key = WaypointCountTask::missionWaypointKey(device, mission);
    for (const Mission &entry : missions) {
        if (entry.uuid == mission.uuid)
            return WaypointCountTask::missionWaypointKey(device, entry) == key;
    }
    return false;
}

} // namespace

WaypointCountTask::WaypointCountTask(DeviceMissionsController &missions, QObject *parent)
    : QObject(parent)
    , m_missions(missions)
    , m_delay(&waitOnLoop)
{
    connect(&m_missions, &DeviceMissionsController::waypointTaskStopRequested, this,
            &WaypointCountTask::onMissionsLoadStarting);
    connect(&m_missions, &DeviceMissionsController::waypointTaskStartRequested, this,
            &WaypointCountTask::startMissionWaypointBackground);
}

WaypointCountTask::~WaypointCountTask()
{
    // Resumes a waiting loop now; it returns without touching this object.
    m_ownerGone->cancel();
}

QString WaypointCountTask::missionWaypointKey(const Device &device, const Mission &mission)
{
    return connectionTypeName(device.connectionType) + QLatin1Char(':') + device.id +
           QLatin1Char(':') + mission.kmzPath + QLatin1Char(':') +
           QString::number(mission.modifiedAt.toMSecsSinceEpoch());
}

void WaypointCountTask::log(const QString &line) const
{
    if (m_log)
        m_log(line);
}

bool WaypointCountTask::busy() const
{
    return m_missions.isLoading() || (m_transferBusy && m_transferBusy());
}

void WaypointCountTask::startMissionWaypointBackground(const Device &device)
{
    if (!m_serviceFor || !m_serviceFor(device.connectionType))
        return;
    const int generation = ++m_generation;
    runDetached(runMissionWaypointBackground(device, generation),
                QStringLiteral("waypoint count task"));
}

void WaypointCountTask::pauseMissionWaypointBackground()
{
    ++m_generation;
}

void WaypointCountTask::resumeMissionWaypointBackgroundForSelectedDevice()
{
    const std::optional<Device> device = m_missions.selectedDevice();
    if (device && !busy())
        startMissionWaypointBackground(*device);
}

void WaypointCountTask::onMissionsLoadStarting()
{
    m_attempts.clear();
    pauseMissionWaypointBackground();
}

QCoro::Task<void> WaypointCountTask::runMissionWaypointBackground(Device device, int generation)
{
    QPointer<WaypointCountTask> self(this);
    const Delay delay = m_delay;
    // Every wait ends when the owner goes; nothing of this object is touched after that.
    const CancellationTokenPtr ownerGone = m_ownerGone;
    const int batchSize = device.connectionType == ConnectionType::iosAfc ? 2 : 4;
    while (self && m_generation == generation) {
        const std::optional<Device> selected = m_missions.selectedDevice();
        if (!selected || !sameDevice(*selected, device))
            break;
        if (busy()) {
            if (!co_await awaitUnlessCancelled(delay(kBusyWaitMs), ownerGone))
                co_return;
            continue;
        }
        MissionService *service = m_serviceFor ? m_serviceFor(device.connectionType) : nullptr;
        if (!service)
            break;
        QList<Mission> picked;
        for (const Mission &mission : m_missions.missions()) {
            if (picked.size() >= batchSize)
                break;
            const QString key = missionWaypointKey(device, mission);
            if (!mission.waypointCount && !m_attempts.contains(key))
                picked.append(mission);
        }
        if (picked.isEmpty())
            break;
        for (const Mission &mission : std::as_const(picked))
            m_attempts.insert(missionWaypointKey(device, mission));

        ++m_batchesReading;
        std::vector<QCoro::Task<CountOutcome>> loads;
        for (const Mission &mission : std::as_const(picked))
            loads.push_back(countOne(service, device, mission));
        QList<CountOutcome> outcomes;
        for (auto &load : loads) {
            std::optional<CountOutcome> outcome =
                co_await awaitUnlessCancelled(std::move(load), ownerGone);
            if (!outcome)
                co_return;
            outcomes.append(std::move(*outcome));
        }
        --m_batchesReading;

        if (!self || m_generation != generation)
            break;
        for (const CountOutcome &outcome : std::as_const(outcomes)) {
            if (!outcome.error.isEmpty())
                log(QStringLiteral("Waypoint count load failed for %1 (%2): %3")
                        .arg(outcome.mission.uuid, outcome.mission.kmzPath, outcome.error));
        }
        if (busy()) {
            if (!co_await awaitUnlessCancelled(delay(kBusyWaitMs), ownerGone))
                co_return;
            continue;
        }
        for (const CountOutcome &outcome : std::as_const(outcomes)) {
            if (!outcome.count || !stillListed(m_missions.missions(), device, outcome.mission))
                continue;
            Mission counted = outcome.mission;
            counted.waypointCount = outcome.count;
            m_missions.upsertDeviceMission(counted, false);
        }
        if (!co_await awaitUnlessCancelled(delay(kBatchPauseMs), ownerGone))
            co_return;
    }
}

} // namespace velto::app
