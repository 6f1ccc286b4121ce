#include "core/geo/polyline_simplifier.h"

#include "core/geo/douglas_peucker.h"
#include "core/geo/web_mercator.h"

#include <algorithm>
#include <cmath>

namespace velto::geo {

namespace {

constexpr int kStepsPerZoom = 2;
constexpr std::size_t kMaxCachedSteps = 12;

double squaredDistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + ab * t);
    return QPointF::dotProduct(d, d);
}

} // namespace

std::vector<QPointF> simplifyDouglasPeucker(const std::vector<QPointF> &points, double tolerance)
{
    if (points.size() <= 2)
        return points;
    std::vector<char> keep(points.size(), 0);
    markDouglasPeucker(keep, tolerance * tolerance,
                       [&points](std::size_t i, std::size_t first, std::size_t last) {
                           return squaredDistanceToSegment(points[i], points[first], points[last]);
                       });
    std::vector<QPointF> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (keep[i])
            out.push_back(points[i]);
    }
    return out;
}

ScreenPolylineCache::ScreenPolylineCache(double tolerancePixels)
    : m_tolerance(tolerancePixels)
{
}

void ScreenPolylineCache::setPoints(const std::vector<LatLng> &points)
{
    m_world.clear();
    m_world.reserve(points.size());
    for (const LatLng &p : points)
        m_world.push_back(projectToWorld(p));
    m_byStep.clear();
}

const std::vector<QPointF> &ScreenPolylineCache::worldPointsFor(double zoom)
{
    const int step = static_cast<int>(std::floor(zoom * kStepsPerZoom));
    const auto found = m_byStep.find(step);
    if (found != m_byStep.end())
        return found->second;
    if (m_byStep.size() >= kMaxCachedSteps)
        m_byStep.erase(m_byStep.begin());
    // Drawn at zooms from this step up to the next: the tolerance holds at the step's start.
    const double scale = std::exp2(double(step) / kStepsPerZoom);
    return m_byStep.emplace(step, simplifyDouglasPeucker(m_world, m_tolerance / scale))
        .first->second;
}

} // namespace velto::geo
