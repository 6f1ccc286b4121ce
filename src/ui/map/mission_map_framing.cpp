/*
 * Frames the map once, then holds later camera moves to limits taken from that framed view. The
 * fit starts from mapReady or, if the map is ready already, from a zero timer; the limits are read
 * after the next frame, and until then no move is corrected. A tiny move of the camera and back
 * follows, ending in refreshed().
 */
#include "ui/map/mission_map_framing.h"

#include "ui/map/map_view.h"

#include <QTimer>

namespace velto {

namespace {
constexpr double kFitPadding = 10;
constexpr double kNudgeLatitude = 1e-7;
} // namespace

MissionDetailsDialogState::MissionDetailsDialogState(MapView *map, geo::LatLngBounds frame,
                                                     QMarginsF labelRoom,
                                                     MissionMapFramingOptions options)
    : QObject(map)
    , m_mapController(map)
    , m_labelRoom(labelRoom)
    , m_options(options)
{
    connect(map, &MapView::mapReady, this, [this, frame] { fitMissionBounds(frame); });
    connect(map, &MapView::cameraChanged, this,
            &MissionDetailsDialogState::enforcePostFitConstraints);
    // isReady() turns true shortly before mapReady is emitted, so both paths can fire;
    // m_didFitBounds lets only the first one frame the map.
    if (map->isReady())
        QTimer::singleShot(0, this, [this, frame] { fitMissionBounds(frame); });
}

void MissionDetailsDialogState::fitMissionBounds(const geo::LatLngBounds &frame)
{
    if (m_didFitBounds || !m_mapController)
        return;
    m_didFitBounds = true;
    m_mapController->fitBounds(
        frame, m_labelRoom + QMarginsF(kFitPadding, kFitPadding, kFitPadding, kFitPadding));
    // The limits come from what the map really shows once the framed view has been drawn.
    m_mapController->runAfterNextFrame([guard = QPointer(this)] {
        if (!guard || !guard->m_mapController)
            return;
        MapView *map = guard->m_mapController;
        const geo::PostFitConstraints limits =
            geo::postFitConstraintsFor(map->camera(), map->visibleBounds());
        // Both limits are stored before the refresh is scheduled, so its camera moves are already
        // checked against them.
        guard->m_allowedCenterBounds = limits.allowedCenterBounds;
        guard->m_minZoomAfterFit = limits.minZoomAfterFit;
        guard->schedulePostOpenMapRefresh();
    });
}

void MissionDetailsDialogState::enforcePostFitConstraints(const geo::Camera &camera)
{
    if (m_isEnforcingConstraints || !m_allowedCenterBounds || !m_minZoomAfterFit ||
        !m_mapController)
        return;
    const std::optional<geo::Camera> target =
        geo::enforcePostFitConstraints(camera, {*m_allowedCenterBounds, *m_minZoomAfterFit});
    if (!target)
        return;
    // The map moves synchronously, so the mark only has to cover this call: held until
    // the next frame, it would let wheel or drag steps in between escape the limits.
    m_isEnforcingConstraints = true;
    m_mapController->moveCamera(*target);
    m_isEnforcingConstraints = false;
}

void MissionDetailsDialogState::schedulePostOpenMapRefresh()
{
    if (m_postOpenRefreshScheduled)
        return;
    m_postOpenRefreshScheduled = true;
    QTimer::singleShot(m_options.refreshNudgeDelayMs, this, [this] {
        if (!m_mapController)
            return;
        MapView *map = m_mapController;
        const geo::Camera recorded = map->camera();
        geo::Camera nudged = recorded;
        // About a centimetre on the ground: invisible, yet enough to make the camera differ, as
        // moveCamera() ignores an equal one.
        nudged.center.latitude += kNudgeLatitude;
        map->moveCamera(nudged);
        map->runAfterNextFrame([guard = QPointer(this), recorded] {
            if (!guard || !guard->m_mapController)
                return;
            guard->m_mapController->moveCamera(recorded);
            // Asked for explicitly, because moveCamera() returns without a repaint if the camera
            // is already back at the recorded position.
            guard->m_mapController->update();
            emit guard->refreshed();
        });
    });
}

} // namespace velto
