// Writes the small seed inputs of the fuzz targets into the folder given as argument.

#include "kmz_fixtures.h"
#include "route_fixtures.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace velto::test;

namespace {

void write(const QString &dir, const QString &name, char mode, const QByteArray &payload)
{
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    file.write(QByteArray(1, mode) + payload);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const QByteArray waylines =
        wpmlDocument(placemark("8.5,47.3 8.6,47.4", "<wpml:index>0</wpml:index>"
                                                    "<wpml:executeHeight>50</wpml:executeHeight>" +
                                                        towardPoi("47.1,8.1,10", "0")) +
                     placemark("8.7,47.5,3", towardPoi("47.2,8.2")));
    const QByteArray templateKml = templateDocument(
        "<wpml:author>DJI Pilot 2</wpml:author><Folder><Placemark><Point><coordinates>8,47"
        "</coordinates></Point></Placemark></Folder>");
    // Archives as they are.
    write(dir, "kmz-both", 0, makeKmz(waylines, templateKml));
    write(dir, "kmz-stored", 0,
          makeZip({{"Mission/WayLines.WPML", waylines, true},
                   {"wpmz/", {}},
                   {"WPMZ/TEMPLATE.KML", templateKml, true}}));
    write(dir, "kmz-synthetic", 0, makeKmz(syntheticWaylines(12), templateKml));
    // Entry text wrapped into a stored entry.
    write(dir, "text-waylines", 1, waylines);
    write(dir, "text-template", 1, templateKml);
    write(dir, "text-bom", 1, "\xEF\xBB\xBF" + templateDocument("<wpml:author>x</wpml:author>"));
    write(dir, "text-cdata", 1,
          "<kml><Document><Placemark><coordinates><![CDATA[1,2]]></coordinates>"
          "<wpml:waypointHeadingParam><wpml:waypointHeadingMode>towardPOI"
          "</wpml:waypointHeadingMode><wpml:waypointHeadingPoiIndex>3"
          "</wpml:waypointHeadingPoiIndex><wpml:waypointPoiPoint>1,2,3</wpml:waypointPoiPoint>"
          "</wpml:waypointHeadingParam></Placemark><wpml:author>a&amp;b</wpml:author>"
          "</Document></kml>");
    // Routes of other planners, for the converter's targets.
    write(dir, "route-kml", 1, googleEarthPathKml());
    write(dir, "route-gpx", 1, gpxRouteAndTrack());
    write(dir, "route-gpx-dense", 1, denseGpxTrack(300));
    write(dir, "route-litchi", 1, litchiExport());
    return 0;
}
