#pragma once

// The pins of the details map: a rounded label box with a small triangular tip whose point
// touches the map position. Rendered once into images (any thread), then blitted at every
// frame.

#include "core/geo/geo_types.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace velto {

// Draws a filled triangle over its area: top-left, top-right, middle of the bottom edge.
class PinTipPainter {
public:
    explicit PinTipPainter(QColor colour)
        : m_colour(colour)
    {
    }
    void paint(QPainter &painter, const QRectF &area) const;
    // Only a new colour changes what it draws.
    bool shouldRepaint(const PinTipPainter &old) const { return old.m_colour != m_colour; }

private:
    QColor m_colour;
};

struct PinTip {
    QColor colour;
    double width = 0;
    double height = 0;
    void paint(QPainter &painter, QPointF topCentre) const;
};

// An image to draw at a map position: `anchor` (logical pixels within the image) is the
// point that touches the position.
struct MapMarker {
    geo::LatLng position;
    QImage image;   // carries its device pixel ratio; only the drawn part of the box
    QPointF anchor; // may lie just outside the image (the tip's point is antialiased away)
    // Where labels would overlap, higher priorities keep theirs; the others show as a dot.
    int priority = 0;
    QColor dotColour;
};

struct WpPin {
    int number = 0;
    std::optional<double> altitude;

    // "WP: <n>\nAlt: <altitude with one decimal or -> m"
    QString text() const;
    MapMarker render(geo::LatLng position, qreal devicePixelRatio) const;
};

struct PoiPin {
    QString label;
    MapMarker render(geo::LatLng position, qreal devicePixelRatio) const;
};

// How far the markers' images reach beyond their points on each side (logical pixels): the
// room a view needs around its points to show their pins whole.
QMarginsF markerReach(const std::vector<MapMarker> &markers);

// The marker boxes the pins sit in (bottom centre), placed above their point.
inline constexpr double kWpMarkerWidth = 122;
inline constexpr double kWpMarkerHeight = 66;
inline constexpr double kPoiMarkerWidth = 84;
inline constexpr double kPoiMarkerHeight = 40;

} // namespace velto
