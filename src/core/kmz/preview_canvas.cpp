#include "core/kmz/preview_canvas.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velto::detail {

namespace {

constexpr double kDegenerate = 1e-6;
constexpr long long kFarAway = 1LL << 40;
// More discs than any segment inside the picture needs; a bound for non-finite input.
constexpr long long kMaxChainSteps = 1LL << 16;

double length(PointD v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

PointD minus(PointD a, PointD b)
{
    return {a.x - b.x, a.y - b.y};
}

} // namespace

long long nint(double v)
{
    if (std::isnan(v) || v <= -static_cast<double>(kFarAway))
        return -kFarAway;
    if (v >= static_cast<double>(kFarAway))
        return kFarAway;
    return std::llround(v);
}

DiscPainter::DiscPainter(RgbImage &image, Rgb colour, int radius)
    : m_image(image)
    , m_colour(colour)
    , m_radius(std::max(radius, 0))
{
    const long long r2 = static_cast<long long>(m_radius) * m_radius;
    m_halfWidth.resize(static_cast<std::size_t>(m_radius));
    for (int dy = 0; dy < m_radius; ++dy) {
        int k = static_cast<int>(std::sqrt(static_cast<double>(r2 - 1LL * dy * dy)));
        while (1LL * k * k + 1LL * dy * dy >= r2)
            --k;
        while (1LL * (k + 1) * (k + 1) + 1LL * dy * dy < r2)
            ++k;
        m_halfWidth[static_cast<std::size_t>(dy)] = k;
    }
}

void DiscPainter::fillSpan(long long y, long long from, long long to)
{
    from = std::max(from, 0LL);
    to = std::min(to, static_cast<long long>(m_image.width) - 1);
    if (from > to)
        return;
    std::uint8_t *p = m_image.row(static_cast<int>(y)) + from * 3;
    for (long long x = from; x <= to; ++x, p += 3) {
        p[0] = m_colour.r;
        p[1] = m_colour.g;
        p[2] = m_colour.b;
    }
}

void DiscPainter::paint(long long cx, long long cy)
{
    if (m_radius == 0)
        return;
    if (m_hasLast && cx == m_lastX && cy == m_lastY)
        return;
    const long long reach = m_radius - 1;
    const long long top = std::max(cy - reach, 0LL);
    const long long bottom = std::min(cy + reach, static_cast<long long>(m_image.height) - 1);
    for (long long y = top; y <= bottom; ++y) {
        const int half = m_halfWidth[static_cast<std::size_t>(std::llabs(y - cy))];
        const long long from = cx - half;
        const long long to = cx + half;
        if (!m_hasLast || std::llabs(y - m_lastY) > reach) {
            fillSpan(y, from, to);
            continue;
        }
        // This row already holds the previous disc's span in the same colour: paint only
        // what lies left and right of it.
        const int lastHalf = m_halfWidth[static_cast<std::size_t>(std::llabs(y - m_lastY))];
        const long long lastFrom = m_lastX - lastHalf;
        const long long lastTo = m_lastX + lastHalf;
        if (to < lastFrom || from > lastTo) {
            fillSpan(y, from, to);
            continue;
        }
        fillSpan(y, from, lastFrom - 1);
        fillSpan(y, lastTo + 1, to);
    }
    m_hasLast = true;
    m_lastX = cx;
    m_lastY = cy;
}

void fillDisc(RgbImage &image, long long cx, long long cy, int radius, Rgb colour)
{
    DiscPainter(image, colour, radius).paint(cx, cy);
}

void drawThickLineSegment(DiscPainter &painter, PointD a, PointD b)
{
    const double d = length(minus(b, a));
    if (d == 0) {
        painter.paint(nint(a.x), nint(a.y));
        return;
    }
    const long long n = std::clamp(nint(d), 1LL, kMaxChainSteps);
    for (long long i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        painter.paint(nint(a.x + (b.x - a.x) * t), nint(a.y + (b.y - a.y) * t));
    }
}

void drawThickLineSegment(RgbImage &image, PointD a, PointD b, Rgb colour, int radius)
{
    DiscPainter painter(image, colour, radius);
    drawThickLineSegment(painter, a, b);
}

void drawThickCubicBezier(RgbImage &image, Rgb colour, PointD p0, PointD c1, PointD c2, PointD p3,
                          double width)
{
    const double chord = length(minus(p3, p0));
    const double polygon = length(minus(c1, p0)) + length(minus(c2, c1)) + length(minus(p3, c2));
    const long long steps = std::clamp(nint(std::max(chord, polygon)), 6LL, 24LL);
    DiscPainter painter(image, colour, static_cast<int>(nint(width / 2)));
    painter.paint(nint(p0.x), nint(p0.y));
    PointD previous = p0;
    for (long long i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(steps);
        const double u = 1 - t;
        const double b0 = u * u * u;
        const double b1 = 3 * u * u * t;
        const double b2 = 3 * u * t * t;
        const double b3 = t * t * t;
        const PointD q{b0 * p0.x + b1 * c1.x + b2 * c2.x + b3 * p3.x,
                       b0 * p0.y + b1 * c1.y + b2 * c2.y + b3 * p3.y};
        drawThickLineSegment(painter, previous, q);
        previous = q;
    }
}

void drawDiamondMarker(RgbImage &image, Rgb outlineColour, int penRadius, long long cx,
                       long long cy, Rgb fillColour, int h)
{
    if (h <= 0)
        return;
    for (long long dy = -h; dy <= h; ++dy) {
        const long long y = cy + dy;
        if (y < 0 || y >= image.height)
            continue;
        const long long reach = h - std::llabs(dy);
        const long long from = std::max(cx - reach, 0LL);
        const long long to = std::min(cx + reach, static_cast<long long>(image.width) - 1);
        std::uint8_t *p = image.row(static_cast<int>(y)) + from * 3;
        for (long long x = from; x <= to; ++x, p += 3) {
            p[0] = fillColour.r;
            p[1] = fillColour.g;
            p[2] = fillColour.b;
        }
    }
    const PointD top{static_cast<double>(cx), static_cast<double>(cy - h)};
    const PointD right{static_cast<double>(cx + h), static_cast<double>(cy)};
    const PointD bottom{static_cast<double>(cx), static_cast<double>(cy + h)};
    const PointD left{static_cast<double>(cx - h), static_cast<double>(cy)};
    drawThickLineSegment(image, top, right, outlineColour, penRadius);
    drawThickLineSegment(image, right, bottom, outlineColour, penRadius);
    drawThickLineSegment(image, bottom, left, outlineColour, penRadius);
    drawThickLineSegment(image, left, top, outlineColour, penRadius);
}

PointD normalizedVector(PointD a, PointD b)
{
    const PointD v = minus(a, b);
    const double n = length(v);
    if (n < kDegenerate)
        return {};
    return {v.x / n, v.y / n};
}

PointD tangentDirAtWaypoint(PointD fallback, PointD p, const PointD *next, const PointD *prev)
{
    if (!prev || !next)
        return fallback;
    const PointD a = normalizedVector(p, *prev);
    const PointD b = normalizedVector(*next, p);
    const PointD sum{a.x + b.x, a.y + b.y};
    const double n = length(sum);
    if (n < kDegenerate)
        return b;
    return {sum.x / n, sum.y / n};
}

double computeHandleLength(PointD p, const PointD *next, const PointD *prev, double segmentLength)
{
    const double h = segmentLength / 2;
    if (!prev || !next)
        return h;
    const PointD a = normalizedVector(p, *prev);
    const PointD b = normalizedVector(*next, p);
    const double d = std::clamp(a.x * b.x + a.y * b.y, -1.0, 1.0);
    return std::min(h, h * (0.35 + 0.65 * (d + 1) / 2));
}

RgbImage createBackground()
{
    constexpr int kWidth = 1200;
    constexpr int kHeight = 900;
    RgbImage image(kWidth, kHeight);
    // A fixed, fully specified generator: the picture is the same on every platform.
    std::mt19937_64 generator(42);
    const auto channel = [](double value) {
        return static_cast<std::uint8_t>(std::clamp(nint(value), 0LL, 255LL));
    };
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t *out = image.row(y);
        const double fy = y / double(kHeight - 1);
        const double ny = (fy - 0.5) * 2;
        for (int x = 0; x < kWidth; ++x) {
            const double fx = x / double(kWidth - 1);
            const double nx = (fx - 0.5) * 2;
            const double d = std::clamp(std::sqrt(nx * nx + ny * ny), 0.0, 1.0);
            const double u = static_cast<double>(generator() >> 11) * 0x1.0p-53;
            const double noise = (u - 0.5) * 6;
            const double g = fx * 0.58 + fy * 0.42;
            out[x * 3 + 0] = channel(243 - 12 * g - 10 * d + noise);
            out[x * 3 + 1] = channel(241 - 6 * g - 10 * d + noise);
            out[x * 3 + 2] = channel(234 + 5 * g - 10 * d + noise);
        }
    }
    return image;
}

} // namespace velto::detail
