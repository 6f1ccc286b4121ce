// The mission-file commands of veltolink-cli, run as the built program.

#include "core/kmz/kmz_mission_rewriter.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

class CliTest : public ::testing::Test {
protected:
    CliRun run(const QStringList &arguments) { return runBuiltCli(arguments, m_dir.path()); }
    QString file(const QString &name, const QByteArray &content)
    {
        return writeFile(m_dir.path() + QLatin1Char('/') + name, content);
    }
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir m_dir;
};

TEST_F(CliTest, InspectListsEveryFile)
{
    const QString mission = file("a.kmz", makeKmz(wpmlDocument(placemark("8.5,47.3 8.6,47.4"))));
    const QString empty = file("b.kmz", makeKmz(""));
    const QString text = file("c.txt", "hello");
    const CliRun result = run({"inspect", mission, empty, text});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out,
              (mission + "\tyes\t2\n" + empty + "\tyes\t-\n" + text + "\tno\t-\n").toUtf8());
}

TEST_F(CliTest, InspectReportsMissingFileAndGoesOn)
{
    const QString mission = file("a.kmz", makeKmz(wpmlDocument(placemark("8.5,47.3"))));
    const CliRun result = run({"inspect", path("missing.kmz"), mission});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, (path("missing.kmz") + "\tno\t-\n" + mission + "\tyes\t1\n").toUtf8());
    EXPECT_TRUE(result.err.contains("missing.kmz"));
}

TEST_F(CliTest, DetailsPrintsJsonWithFullPrecision)
{
    const QString mission =
        file("a.kmz",
             makeKmz(wpmlDocument(placemark("8.123456789012344,47.1",
                                            "<wpml:index>1</wpml:index>"
                                            "<wpml:executeHeight>100.5</wpml:executeHeight>") +
                                  placemark("8.2,-47.2", "<wpml:index>0</wpml:index>" +
                                                             towardPoi("47.3769,8.5417", "2")))));
    const CliRun result = run({"details", mission});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(
        result.out.toStdString(),
        "{\"waypoints\":[{\"index\":0,\"latitude\":-47.2,\"longitude\":8.2,\"altitude\":null},"
        "{\"index\":1,\"latitude\":47.1,\"longitude\":8.123456789012344,\"altitude\":100.5}],"
        "\"pois\":[{\"label\":\"POI 3\",\"latitude\":47.3769,\"longitude\":8.5417,"
        "\"altitude\":null}]}\n");
}

TEST_F(CliTest, DetailsWithoutWaypointsFails)
{
    for (const QByteArray &content :
         {makeKmz(wpmlDocument(placemark("a,b"))), QByteArray("nope")}) {
        const CliRun result = run({"details", file("x.kmz", content)});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err, "Unable to parse mission details from KMZ\n");
    }
}

TEST_F(CliTest, AuthorPrintsOrFailsSilently)
{
    const CliRun found = run(
        {"author", file("a.kmz", makeKmz(wpmlDocument(""),
                                         templateDocument("<wpml:author> Zoë </wpml:author>")))});
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.out, "Zoë\n");
    const CliRun missing = run({"author", file("b.kmz", makeKmz(wpmlDocument("")))});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.isEmpty());
}

TEST_F(CliTest, RewriteAuthorWritesTheNewArchive)
{
    const QString in = file("in.kmz", makeKmz(wpmlDocument(placemark("8.5,47.3")),
                                              templateDocument("<wpml:author>DJI</wpml:author>")));
    const CliRun result = run({"rewrite-author", in, path("out.kmz")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(KmzMissionRewriter::readTemplateAuthor(readFile(path("out.kmz"))),
              QStringLiteral("veltoLink"));

    const CliRun bad = run({"rewrite-author", file("bad.kmz", "nope"), path("bad-out.kmz")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_FALSE(QFile::exists(path("bad-out.kmz")));
    EXPECT_TRUE(bad.err.contains("ZIP"));
}

TEST_F(CliTest, PreviewWritesPictureOrFails)
{
    const QString mission = file("a.kmz", makeKmz(wpmlDocument(placemark("8.5,47.3"))));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(QColor(250, 0, 0));
    ASSERT_TRUE(red.save(path("bg.png")));

    const CliRun plain = run({"preview", mission, path("plain.png")});
    EXPECT_EQ(plain.status, 0) << plain.err.toStdString();
    EXPECT_TRUE(plain.out.isEmpty());
    const QImage picture(path("plain.png"));
    EXPECT_EQ(picture.size(), QSize(1200, 900));
    EXPECT_EQ(picture.pixelColor(600, 450), QColor(255, 255, 255));

    const CliRun withBackground =
        run({"preview", mission, path("red.png"), "--background", path("bg.png")});
    EXPECT_EQ(withBackground.status, 0) << withBackground.err.toStdString();
    EXPECT_EQ(QImage(path("red.png")).pixelColor(5, 5), QColor(250, 0, 0));

    const CliRun none =
        run({"preview", file("b.kmz", makeKmz(wpmlDocument(""))), path("none.png")});
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(QFile::exists(path("none.png")));
}

TEST_F(CliTest, WrongArgumentsAreUsageErrors)
{
    for (const QStringList &arguments :
         {QStringList{"inspect"}, QStringList{"details"}, QStringList{"author", "a", "b"},
          QStringList{"rewrite-author", "a"}, QStringList{"preview", "a"},
          QStringList{"preview", "a", "b", "--background"}}) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("usage: veltolink-cli")) << result.err.toStdString();
    }
}

} // namespace
