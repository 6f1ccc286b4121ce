#pragma once

// Long routes hold tens of thousands of points; drawing them all at every frame would make
// dragging stutter. The route is simplified for the zoom it is drawn at (Douglas-Peucker,
// tolerance in screen pixels) and the result kept per zoom step.

#include "core/geo/geo_types.h"

#include <QPointF>

#include <map>
#include <vector>

namespace velto::geo {

// Points whose removal moves the line by at most `tolerance` (same units as the points);
// the first and last points always stay.
std::vector<QPointF> simplifyDouglasPeucker(const std::vector<QPointF> &points, double tolerance);

class ScreenPolylineCache {
public:
    // Tolerance in screen pixels; the drawn line strays from the true one by at most about
    // 1.5 times that (zoom steps are half levels).
    explicit ScreenPolylineCache(double tolerancePixels = 0.5);

    void setPoints(const std::vector<LatLng> &points);
    bool isEmpty() const { return m_world.empty(); }
    std::size_t size() const { return m_world.size(); }

    // The simplified route for drawing at `zoom`, in zoom-0 world pixels (multiply by 2^zoom).
    const std::vector<QPointF> &worldPointsFor(double zoom);
    std::size_t cachedZoomSteps() const { return m_byStep.size(); }

private:
    double m_tolerance;
    std::vector<QPointF> m_world;
    std::map<int, std::vector<QPointF>> m_byStep;
};

} // namespace velto::geo
