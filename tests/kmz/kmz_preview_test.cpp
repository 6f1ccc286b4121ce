/*
 * Draws mission previews and checks single pixels, whole images and the trace lines printed on the
 * way. The picture tests pass placemarks through draw and drawWaylines, which parse the document,
 * read the route and render it. The full path from archive to PNG is covered by one shared run,
 * whose image and trace are reused, and by a table of failing inputs. StdoutCapture surrounds the
 * calls whose trace matters and is read before anything is asserted. The last tests hold curve
 * geometry to worked values and disc painting to a slow reference.
 */
#include "core/kmz/kmz_waypoint_parser.h"
#include "core/kmz/preview_canvas.h"
#include "core/kmz/preview_renderer.h"
#include "core/kmz/rgb_image.h"
#include "core/kmz/wpml_route.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <qcoro/qcorofuture.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <unistd.h>

using namespace velto;
using namespace velto::test;

namespace velto::detail {
// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of Rgb.
// The casts matter because an 8-bit channel would otherwise be printed as a character.
void PrintTo(const Rgb &c, std::ostream *os)
{
    *os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
}
} // namespace velto::detail

namespace {

const detail::Rgb kWhite{255, 255, 255};
const detail::Rgb kOutline{18, 45, 12};
const detail::Rgb kRouteFill{83, 185, 0};
const detail::Rgb kPoiFill{135, 206, 250};

// Degrees of latitude for a distance in metres, in the preview's projection.
double degreesFor(double metres)
{
    // The divisor is the length of one degree on a sphere, about 111319.49 metres, so 100 metres
    // come to about 0.000898 degrees.
    return metres / (6378137 * std::numbers::pi / 180);
}

// The picture as drawn, before encoding: pixels are checked here, since the PNG encode
// costs nearly all of a render. Only the full runs below encode.
detail::RgbImage drawWaylines(QByteArray waylines, const std::optional<QByteArray> &background = {})
{
    pugi::xml_document document;
    detail::loadWpmlText(document, waylines);
    const detail::PreviewRoute route = detail::readPreviewRoute(document);
    // Without waypoints there is nothing to frame, so an empty image is returned and the renderer
    // is not called.
    if (route.waypoints.isEmpty())
        return {};
    return detail::renderPreviewImage(route.waypoints, background, route.pois);
}

detail::RgbImage draw(const QByteArray &folderBody,
                      const std::optional<QByteArray> &background = {})
{
    return drawWaylines(wpmlDocument(folderBody), background);
}

// Captures what the code under test writes to standard output.
class StdoutCapture {
public:
    StdoutCapture()
    {
        m_file.open();
        // Text still buffered at this point belongs to the real output. Without the flush it would
        // be written to the file later and appear as captured.
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        dup2(m_file.handle(), STDOUT_FILENO);
    }
    // Call this once per capture: it is what puts the real standard output back, and it closes the
    // saved descriptor that a second call would need.
    QStringList lines()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        // The duplicated descriptor shares its file offset with the file, so after the writes it
        // stands at the end and reading has to start over.
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// The one full, traced run of the file (read, draw, encode), shared by the tests of the
// encoded result.
struct FullRun {
    // Members are initialised in the order of declaration, so waylines has to stay ahead of kmz,
    // which is built from it.
    QByteArray waylines = syntheticWaylines(50);
    QByteArray kmz = makeKmz(waylines);
    std::optional<QByteArray> png;
    QStringList trace;
};

const FullRun &fullRun()
{
    // A local static runs the costly render on first use and keeps it, so the tests that share it
    // work in any order or alone.
    static const FullRun run = [] {
        FullRun r;
        StdoutCapture capture;
        r.png = KmzWaypointParser::generatePreviewPng(r.kmz, std::nullopt, QStringLiteral("A.kmz"));
        r.trace = capture.lines();
        return r;
    }();
    return run;
}

TEST(PreviewTest, SingleWaypointAndItsPoiSitInTheCentre)
{
    const detail::RgbImage image = draw(placemark("8.5,47.3"));
    ASSERT_EQ(image.width, 1200);
    ASSERT_EQ(image.height, 900);
    EXPECT_EQ(image.pixel(600, 450), kWhite);
    EXPECT_EQ(image.pixel(600 + 22, 450), kOutline);
    EXPECT_EQ(image.pixel(600 + 18, 450), kWhite);

    // A point of interest is written latitude first, a waypoint longitude first. This one lies far
    // from the waypoint and still lands in the centre, drawn on top of the waypoint marker.
    const detail::RgbImage withPoi = draw(placemark("8.5,47.3", towardPoi("10,20,5")));
    EXPECT_EQ(withPoi.pixel(600, 450), kPoiFill);
    EXPECT_EQ(withPoi.pixel(600 + 24, 450), kOutline); // the diamond and its pen end short of it
}

TEST(PreviewTest, NorthSouthLineIsDrawnAtOnePixelPerMetre)
{
    // With 100 metres between the points and one pixel per metre, the line runs from y 400 to y
    // 500 around the centre at 450. The 17 digits keep the exact double through the text.
    const double north = 47.3 + degreesFor(100);
    const detail::RgbImage image =
        draw(placemark("8.5,47.3") + placemark("8.5," + QByteArray::number(north, 'g', 17)));
    ASSERT_EQ(image.width, 1200);
    EXPECT_EQ(image.pixel(600, 400), kWhite); // north end on top
    EXPECT_EQ(image.pixel(600, 500), kWhite);
    EXPECT_EQ(image.pixel(600, 450), kRouteFill);
    EXPECT_NE(image.pixel(600, 400 - 30), kOutline);
    EXPECT_NE(image.pixel(600, 500 + 30), kOutline);
}

TEST(PreviewTest, PngIsTheDrawnImageAndTheSameInTheBackground)
{
    const FullRun &run = fullRun();
    ASSERT_TRUE(run.png);
    const std::optional<detail::RgbImage> decoded = detail::decodeImage(*run.png);
    ASSERT_TRUE(decoded);
    // PNG is lossless, so decoding has to give back exactly the pixels that were drawn.
    EXPECT_EQ(decoded->pixels, drawWaylines(run.waylines).pixels);

    // A second encode of the same input: the bytes are the same.
    const auto inBackground =
        runTask([](QByteArray bytes) -> QCoro::Task<std::optional<QByteArray>> {
            // The bytes come in as a parameter by value, so the coroutine frame owns a copy that
            // lasts across the suspension.
            co_return co_await KmzWaypointParser::generatePreviewPngInBackground(bytes,
                                                                                 std::nullopt);
        }(run.kmz));
    EXPECT_EQ(inBackground, run.png);
}

TEST(PreviewTest, BackgroundIsStretchedOrReplaced)
{
    QImage wide(1920, 1080, QImage::Format_RGB32);
    wide.fill(QColor(200, 40, 40));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(wide.save(&buffer, "JPEG", 95));

    const detail::RgbImage image = draw(placemark("8.5,47.3"), jpeg);
    // The source is 16:9 and the picture 4:3. Bars at the edges would show up in these corners.
    // The tolerance of 3 allows for JPEG loss.
    for (const QPoint corner : {QPoint(0, 0), QPoint(1199, 899), QPoint(1199, 0)}) {
        const detail::Rgb c = image.pixel(corner.x(), corner.y());
        EXPECT_NEAR(c.r, 200, 3);
        EXPECT_NEAR(c.g, 40, 3);
        EXPECT_NEAR(c.b, 40, 3);
    }

    const detail::RgbImage generated = draw(placemark("8.5,47.3"));
    // Bytes that do not decode fall back to the generated background, and passing that background
    // in explicitly makes no difference either.
    EXPECT_EQ(draw(placemark("8.5,47.3"), QByteArray("not an image")).pixels, generated.pixels);
    EXPECT_EQ(draw(placemark("8.5,47.3"), KmzWaypointParser::getOrCreateBackgroundPng()).pixels,
              generated.pixels);
}

TEST(PreviewTest, PoiFarOutsideLeavesNoMark)
{
    const QByteArray route = placemark("8.5,47.3") + placemark("8.51,47.31");
    const detail::RgbImage withFarPoi = draw(route + placemark("8.6,47.4", towardPoi("-80,-170")));
    // The extra waypoint moves the frame, so compare against the same route drawn without it.
    const detail::RgbImage sameRoute = draw(route + placemark("8.6,47.4"));
    ASSERT_EQ(withFarPoi.width, 1200);
    EXPECT_EQ(withFarPoi.pixels, sameRoute.pixels);
}

TEST(PreviewTest, HugeCoordinatesStillGiveAPicture)
{
    // These values are finite doubles, but the square of 1e300 overflows to infinity. Just the
    // picture size is checked, since the positions have no useful meaning.
    const detail::RgbImage image = draw(placemark("1e300,1e300 -1e300,-1e300 1e-300,0 5,5"));
    EXPECT_EQ(image.width, 1200);
    EXPECT_EQ(image.height, 900);
}

TEST(PreviewTest, TraceOfASuccessfulRender)
{
    const FullRun &run = fullRun();
    const QStringList &lines = run.trace;
    ASSERT_TRUE(run.png);
    ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('\n')).toStdString();
    const QStringList expected = {
        "start bytes=",       "zip decode done in ",      "find waylines.wpml done in ",
        "read wpml done in ", "parse waypoints done in ", "render done in ",
        "total done in "};
    for (int i = 0; i < 7; ++i) {
        const QRegularExpression pattern(QStringLiteral("^\\[PREVIEW\\]\\[A\\.kmz\\] \\d+ms ") +
                                         QRegularExpression::escape(expected[i]));
        EXPECT_TRUE(pattern.match(lines[i]).hasMatch()) << lines[i].toStdString();
    }
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("width=1200 height=900 bezierMax=24")));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("(count=50)")));
    // The size reported by the render step equals that of the PNG, so this step includes the
    // encoding.
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("(out=%1B)").arg(run.png->size())));
}

struct FailedTraceCase {
    const char *name;
    QByteArray kmz;
    std::optional<QString> lastMessage; // absent: no trace at all
};
void PrintTo(const FailedTraceCase &c, std::ostream *os)
{
    *os << c.name;
}

class PreviewFailureTest : public ::testing::TestWithParam<FailedTraceCase> {};

TEST_P(PreviewFailureTest, GivesNothingAndSaysWhy)
{
    const FailedTraceCase &c = GetParam();
    StdoutCapture capture;
    const auto png = KmzWaypointParser::generatePreviewPng(c.kmz, {}, QStringLiteral("x"));
    // Taken before the first check, so that standard output is restored by the time GoogleTest
    // reports a failure.
    const QStringList lines = capture.lines();
    EXPECT_FALSE(png);
    if (!c.lastMessage) {
        EXPECT_TRUE(lines.isEmpty());
        return;
    }
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains(*c.lastMessage)) << lines.last().toStdString();
}

// Empty input returns silently; the others leave a last line telling where they stopped. An empty
// waylines entry counts as unreadable, broken XML as an error, and well-formed XML without a
// usable tuple as having no waypoints.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PreviewFailureTest,
    ::testing::Values(
        FailedTraceCase{"empty", QByteArray(), std::nullopt},
        FailedTraceCase{"notZip", QByteArray("nope"), QStringLiteral("ms error: ")},
        FailedTraceCase{"noWaylines", makeZip({{QStringLiteral("template.kml"), "<kml/>"}}),
                        QStringLiteral("ms no waylines.wpml found")},
        FailedTraceCase{"emptyWaylines", makeKmz(""), QStringLiteral("ms wpml unreadable")},
        FailedTraceCase{"malformed", makeKmz("<kml>"), QStringLiteral("ms error: ")},
        FailedTraceCase{"noValidTuple", makeKmz(wpmlDocument(placemark("a,b"))),
                        QStringLiteral("ms no waypoints found")}),
    CaseName());

TEST(PreviewTest, BackgroundRunFinishesAtOnceForEmptyInput)
{
    const QFuture<std::optional<QByteArray>> future =
        KmzWaypointParser::generatePreviewPngInBackground(QByteArray(), std::nullopt);
    // Asked before result(), which would itself wait for completion and hide a run that was still
    // going.
    EXPECT_TRUE(future.isFinished());
    EXPECT_FALSE(future.result());
}

TEST(PreviewTest, CachedBackgroundCopiesAreIndependent)
{
    QByteArray first = KmzWaypointParser::getOrCreateBackgroundPng();
    const QByteArray original = first;
    // Writing through the index detaches this array from the data it shares with original, so the
    // flipped byte stays in the local copy.
    first[100] = static_cast<char>(first[100] ^ 0xFF);
    EXPECT_EQ(KmzWaypointParser::getOrCreateBackgroundPng(), original);
    const std::optional<detail::RgbImage> decoded = detail::decodeImage(original);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 1200);
    EXPECT_EQ(decoded->height, 900);
}

struct CurveCase {
    const char *name;
    detail::PointD p, next, prev;
    detail::PointD tangent;
    double handle; // for a segment of length 10
};
void PrintTo(const CurveCase &c, std::ostream *os)
{
    *os << c.name;
}

class CurveGeometryTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveGeometryTest, TangentAndHandle)
{
    const CurveCase &c = GetParam();
    const detail::PointD t = detail::tangentDirAtWaypoint({9, 9}, c.p, &c.next, &c.prev);
    EXPECT_NEAR(t.x, c.tangent.x, 1e-12);
    EXPECT_NEAR(t.y, c.tangent.y, 1e-12);
    EXPECT_NEAR(detail::computeHandleLength(c.p, &c.next, &c.prev, 10), c.handle, 1e-12);
}

// The expected handle is half the segment length times a factor from 0.35 to 1. Going straight on
// gives 5, a reversal 1.75 and a right angle 5 * 0.675 = 3.375. A neighbour at the same position
// has no direction and gets the right-angle factor. The right-angle tangent is the bisector of the
// directions (1, 0) and (0, 1), scaled to length 1.
INSTANTIATE_TEST_SUITE_P(
    Turns, CurveGeometryTest,
    ::testing::Values(
        CurveCase{"straight", {1, 0}, {2, 0}, {0, 0}, {1, 0}, 5},
        // A, B, A: at B the outgoing direction and 35 % handles.
        CurveCase{"reversal", {1, 0}, {0, 0}, {0, 0}, {-1, 0}, 5 * 0.35},
        CurveCase{
            "rightAngle", {1, 0}, {1, 1}, {0, 0}, {M_SQRT1_2, M_SQRT1_2}, 5 * (0.35 + 0.65 / 2)},
        CurveCase{"coincidentNeighbour", {1, 0}, {1, 0}, {0, 0}, {1, 0}, 5 * 0.675}),
    CaseName());

TEST(CurveGeometryTest, EndsUseTheFallback)
{
    // Leaves out first the previous and then the next neighbour. The tangent is then the fallback
    // passed in, and the handle is plainly half the segment, 8 / 2 = 4.
    const detail::PointD p{1, 1};
    const detail::PointD next{2, 2};
    const detail::PointD t = detail::tangentDirAtWaypoint({0, 1}, p, &next, nullptr);
    EXPECT_EQ(t.x, 0);
    EXPECT_EQ(t.y, 1);
    EXPECT_EQ(detail::computeHandleLength(p, nullptr, &next, 8), 4);
}

// The plain definition of a disc, pixel by pixel, to hold the span painter against.
void referenceDisc(detail::RgbImage &image, long long cx, long long cy, int r, detail::Rgb colour)
{
    for (long long y = cy - r; y <= cy + r; ++y) {
        for (long long x = cx - r; x <= cx + r; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                continue;
            // The comparison is strict: radius 0 paints nothing, and radius 2 includes the offset
            // (1, 1) but not (2, 0), which makes the disc 3 pixels wide.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 1LL * r * r) {
                std::uint8_t *p = image.row(static_cast<int>(y)) + x * 3;
                p[0] = colour.r;
                p[1] = colour.g;
                p[2] = colour.b;
            }
        }
    }
}

TEST(DiscPainterTest, ChainsPaintExactlyTheUnionOfTheirDiscs)
{
    // A fixed seed gives the same chains on each run, so a reported trial number can be
    // reproduced.
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        detail::RgbImage fast(90, 70);
        detail::RgbImage reference(90, 70);
        const int radius = static_cast<int>(random() % 14);
        const detail::Rgb colour{static_cast<std::uint8_t>(trial), 7, 9};
        // First some other colour underneath, so skipped pixels would show.
        detail::fillDisc(fast, 45, 35, 30, {1, 2, 3});
        referenceDisc(reference, 45, 35, 30, {1, 2, 3});
        detail::DiscPainter painter(fast, colour, radius);
        // Centres may start up to 10 pixels outside the image, which puts the clipping at its
        // edges to the test as well.
        long long x = static_cast<long long>(random() % 110) - 10;
        long long y = static_cast<long long>(random() % 90) - 10;
        for (int step = 0; step < 40; ++step) {
            const int jump = random() % 10 == 0 ? 12 : 2;
            // Small steps make neighbouring discs overlap, and about one step in ten may jump up
            // to 12 pixels. The cast comes before the subtraction because the generator is
            // unsigned and a negative offset would wrap around.
            x += static_cast<long long>(random() % (2 * jump + 1)) - jump;
            y += static_cast<long long>(random() % (2 * jump + 1)) - jump;
            painter.paint(x, y);
            referenceDisc(reference, x, y, radius, colour);
        }
        ASSERT_EQ(fast.pixels, reference.pixels) << "trial " << trial << " radius " << radius;
    }
}

TEST(DiscPainterTest, FarAwayAndNonFiniteCentresAreSafe)
{
    detail::RgbImage image(20, 20);
    const std::vector<std::uint8_t> blank = image.pixels;
    // NaN and infinity have no pixel position, and 1e30 does not fit a 64-bit integer, so
    // converting such a centre unchecked would be undefined behaviour.
    detail::drawThickLineSegment(image, {NAN, 3}, {4, INFINITY}, {9, 9, 9}, 5);
    detail::drawThickCubicBezier(image, {9, 9, 9}, {1e30, 0}, {0, 1e30}, {-1e30, 0}, {0, -1e30},
                                 21);
    detail::drawDiamondMarker(image, {1, 1, 1}, 3, 1LL << 50, -(1LL << 50), {2, 2, 2}, 21);
    EXPECT_EQ(image.pixels, blank);
}

} // namespace
