// Small files built to make the readers work for hours or fill the memory: nested
// Placemarks, routes of millions of waypoints. Every reader (count, details, preview) must
// refuse or read them in bounded time and memory.
#include "core/kmz/kmz_mission_details_parser.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QSet>

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace velto;
using namespace velto::test;

namespace {

// `depth` Placemarks each inside the one before; each one's own point comes after the
// Placemark nested in it, at longitude 8 + level / 1000.
QByteArray nestedPlacemarks(int depth)
{
    QByteArray body;
    for (int level = 0; level < depth; ++level)
        body += "<Placemark>";
    for (int level = depth - 1; level >= 0; --level)
        body += "<Point><coordinates>" + QByteArray::number(8 + level / 1000.0, 'f', 3) +
                ",47.3</coordinates></Point></Placemark>";
    return wpmlDocument(body);
}

QByteArray manyPlacemarks(int count)
{
    QByteArray body;
    const QByteArray one = placemark("8.5,47.3");
    body.reserve(one.size() * count);
    for (int i = 0; i < count; ++i)
        body += one;
    return wpmlDocument(body);
}

QByteArray manyTuplesInOnePlacemark(qsizetype count)
{
    return wpmlDocument(placemark(QByteArray("1,1 ").repeated(count)));
}

long peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

TEST(KmzHostileFiles, ReadersRefuseOrReadThemInBoundedTimeAndMemory)
{
    struct Case {
        const char *name;
        QByteArray kmz;
        KmzInspection inspection;
        // Waypoints the details give (0: none), and how many distinct longitudes.
        int detailWaypoints;
        int distinctLongitudes;
        bool preview;
    };
    const Case cases[] = {
        {"100,000 nested Placemarks", makeKmz(nestedPlacemarks(100000)), {}, 0, 0, false},
        {"nested Placemarks within the depth bound", makeKmz(nestedPlacemarks(20)),
         KmzInspection{true, 20}, 20, 20, true},
        {"100,000 waypoints", makeKmz(manyPlacemarks(100000)),
         KmzInspection{true, std::nullopt, true}, 0, 0, false},
        // Waylines text past what the cap's waypoints can take is refused by its size, before
        // it is inflated or parsed.
        {"20 million waypoints in one Placemark", makeKmz(manyTuplesInOnePlacemark(20'000'000)),
         KmzInspection{true, std::nullopt, true}, 0, 0, false},
        {"60 million waypoints in one Placemark", makeKmz(manyTuplesInOnePlacemark(60'000'000)),
         KmzInspection{true, std::nullopt, true}, 0, 0, false},
        {"a whole mission at the cap", makeKmz(manyPlacemarks(kMaxMissionWaypoints)),
         KmzInspection{true, kMaxMissionWaypoints}, kMaxMissionWaypoints, 1, true},
    };
    const long peakBefore = peakResidentMiB();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(c.kmz.size(), 1024 * 1024); // what makes them hostile: small files
        QElapsedTimer clock;
        clock.start();
        const KmzInspection inspection = KmzWaypointParser::inspect(c.kmz);
        EXPECT_EQ(inspection.hasWaylinesWpml, c.inspection.hasWaylinesWpml);
        EXPECT_EQ(inspection.waypointCount, c.inspection.waypointCount);
        EXPECT_EQ(inspection.tooManyWaypoints, c.inspection.tooManyWaypoints);

        const std::optional<MissionDetailsData> details = KmzMissionDetailsParser::parse(c.kmz);
        EXPECT_EQ(details ? details->waypoints.size() : 0, c.detailWaypoints);
        if (details) {
            QSet<double> longitudes;
            for (const MissionWaypointPoint &point : details->waypoints)
                longitudes << point.longitude;
            EXPECT_EQ(longitudes.size(), c.distinctLongitudes);
        }
        EXPECT_EQ(KmzWaypointParser::generatePreviewPng(c.kmz, std::nullopt).has_value(),
                  c.preview);
        // Generous for a loaded machine; unbounded readers took minutes to hours here.
        EXPECT_LT(clock.elapsed(), 30000);
    }
    // Unbounded readers grew to several GiB on these files.
    EXPECT_LT(peakResidentMiB() - peakBefore, 1536);
}

} // namespace
