// "veltolink-cli convert", run as the built program.

#include "core/kmz/kmz_mission_details_parser.h"
#include "route_fixtures.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

class ConvertCliTest : public ::testing::Test {
protected:
    CliRun run(const QStringList &arguments) { return runBuiltCli(arguments, m_dir.path()); }
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QString file(const QString &name, const QByteArray &content)
    {
        return writeFile(path(name), content);
    }

    QTemporaryDir m_dir;
};

TEST_F(ConvertCliTest, WritesBesideTheInputAndPrintsCountAndWarnings)
{
    const QString input = file("Lake path.kml", googleEarthPathKml());
    const CliRun result = run({"convert", input, "--height", "80"});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.toStdString(),
              ("3 waypoints written to " + path("Lake path.kmz") +
               "\nwarning: The file gives no heights: every waypoint flies 80 m above the "
               "take-off point.\n")
                  .toStdString());
    const std::optional<MissionDetailsData> details =
        KmzMissionDetailsParser::parse(readFile(path("Lake path.kmz")));
    ASSERT_TRUE(details.has_value());
    ASSERT_EQ(details->waypoints.size(), 3);
    EXPECT_EQ(details->waypoints[0].altitude, 80);

    // A second run keeps the first mission.
    EXPECT_EQ(run({"convert", input}).status, 0);
    EXPECT_TRUE(QFile::exists(path("Lake path (1).kmz")));
}

TEST_F(ConvertCliTest, ThinsToTheGivenMostWaypoints)
{
    const QString input = file("walk.gpx", denseGpxTrack(2000));
    const CliRun result =
        run({"convert", input, "-o", path("out.kmz"), "--max-waypoints", "20", "--tolerance", "2"});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith("20 waypoints written to " + path("out.kmz").toUtf8()))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("warning: 2000 points were thinned to 20 waypoints"));
    EXPECT_TRUE(result.out.contains("warning: The tolerance was raised to "));
}

TEST_F(ConvertCliTest, FailsClearlyForUnreadableInput)
{
    const struct {
        QString input;
        QStringList extra;
        const char *message;
    } cases[] = {
        {path("missing.gpx"), {}, "veltolink-cli convert: missing.gpx cannot be opened.\n"},
        {file("bad.gpx", "<gpx"),
         {},
         "veltolink-cli convert: bad.gpx cannot be read as a KML, GPX or Litchi CSV route.\n"},
        {file("notes.txt", "x"),
         {},
         "veltolink-cli convert: notes.txt is not a .kml, .kmz, "
         ".gpx or .csv file.\n"},
    };
    for (const auto &c : cases) {
        const CliRun result = run(QStringList{"convert", c.input} + c.extra);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err.toStdString(), c.message);
        EXPECT_TRUE(result.out.isEmpty());
    }
    const CliRun badOption = run({"convert", path("a.kml"), "--speed", "fast"});
    EXPECT_NE(badOption.status, 0);
    EXPECT_TRUE(badOption.err.contains("--speed needs a number")) << badOption.err.toStdString();
}

} // namespace
