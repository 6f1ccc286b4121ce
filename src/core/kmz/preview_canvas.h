#pragma once

// The drawing primitives of the mission preview. Internal; exposed for tests and benchmarks.
//
// Everything is drawn with filled discs: a disc of radius r centred on (cx, cy) covers
// exactly the pixels with (x - cx)^2 + (y - cy)^2 < r^2. Pixels outside the image are
// skipped, so any position, however far off, is safe to draw at.

#include "core/kmz/rgb_image.h"

#include <vector>

namespace velto::detail {

struct PointD {
    double x = 0;
    double y = 0;
};

// v taken to the nearest integer, halves away from zero; NaN and values beyond +-2^40 end
// far outside any image instead of overflowing.
long long nint(double v);

// Paints discs of one colour and radius. Consecutive discs of a chain overlap almost
// entirely, so each disc paints, row by row, only the part the previous disc of this
// painter did not cover: the result is the same set of pixels as painting every disc
// whole, at a fraction of the cost. Valid only while nothing else paints in between.
class DiscPainter {
public:
    DiscPainter(RgbImage &image, Rgb colour, int radius);
    void paint(long long cx, long long cy);

private:
    void fillSpan(long long y, long long from, long long to);

    RgbImage &m_image;
    Rgb m_colour;
    int m_radius;
    std::vector<int> m_halfWidth; // by |dy| for |dy| < radius
    bool m_hasLast = false;
    long long m_lastX = 0;
    long long m_lastY = 0;
};

// One disc painted on its own.
void fillDisc(RgbImage &image, long long cx, long long cy, int radius, Rgb colour);

// A chain of discs one pixel apart from a to b (one disc when they coincide).
void drawThickLineSegment(RgbImage &image, PointD a, PointD b, Rgb colour, int radius);
void drawThickLineSegment(DiscPainter &painter, PointD a, PointD b);

// The cubic Bezier curve p0, c1, c2, p3 in 6 to 24 straight steps, as a chain of discs of
// radius nint(width / 2).
void drawThickCubicBezier(RgbImage &image, Rgb colour, PointD p0, PointD c1, PointD c2, PointD p3,
                          double width);

// A filled diamond (half diagonal h) with a thick outline.
void drawDiamondMarker(RgbImage &image, Rgb outlineColour, int penRadius, long long cx,
                       long long cy, Rgb fillColour, int h);

// The unit vector from b to a, or (0, 0) when they are closer than 1e-6.
PointD normalizedVector(PointD a, PointD b);
// The curve's direction at p: the bisector of the incoming and outgoing directions, the
// outgoing one on a full reversal, `fallback` at either end of the route.
PointD tangentDirAtWaypoint(PointD fallback, PointD p, const PointD *next, const PointD *prev);
// Half the segment on a straight continuation, down to 35 % of it on a full reversal.
double computeHandleLength(PointD p, const PointD *next, const PointD *prev, double segmentLength);

// The generated 1200 x 900 background: warm off-white with a diagonal tint, darker edges
// and a faint grain from a generator seeded with 42.
RgbImage createBackground();

} // namespace velto::detail
