#pragma once

// The details map's camera rules: frame the mission once when the map is ready, then arm
// the pan and zoom-out limits from the framed view and nudge the map once so it lays out
// and loads its tiles at the dialog's final size.

#include "core/geo/map_constraints.h"

#include <QMarginsF>
#include <QObject>
#include <QPointer>

#include <optional>

namespace velto {

class MapView;

struct MissionMapFramingOptions {
    int refreshNudgeDelayMs = 220;
};

// The state of one dialog's map (`MissionDetailsDialogState`'s camera part).
class MissionDetailsDialogState : public QObject {
    Q_OBJECT
public:
    // `labelRoom`: how far the pins reach beyond their points; the framing keeps it free
    // inside the view, so the labels of the outermost points are not cut.
    MissionDetailsDialogState(MapView *map, geo::LatLngBounds frame, QMarginsF labelRoom = {},
                              MissionMapFramingOptions options = {});

    void fitMissionBounds(const geo::LatLngBounds &frame);
    void enforcePostFitConstraints(const geo::Camera &camera);
    void schedulePostOpenMapRefresh();

    bool didFitBounds() const { return m_didFitBounds; }
    std::optional<double> minZoomAfterFit() const { return m_minZoomAfterFit; }
    std::optional<geo::LatLngBounds> allowedCenterBounds() const { return m_allowedCenterBounds; }

signals:
    // The nudge has moved the map back; the dialog redraws.
    void refreshed();

private:
    QPointer<MapView> m_mapController;
    QMarginsF m_labelRoom;
    MissionMapFramingOptions m_options;
    bool m_didFitBounds = false;
    bool m_postOpenRefreshScheduled = false;
    std::optional<double> m_minZoomAfterFit;
    std::optional<geo::LatLngBounds> m_allowedCenterBounds;
    bool m_isEnforcingConstraints = false;
};

} // namespace velto
