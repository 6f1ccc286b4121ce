#include "route_fixtures.h"

#include <cmath>

namespace velto::test {

QByteArray googleEarthPathKml()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2" xmlns:gx="http://www.google.com/kml/ext/2.2">
<Document>
  <name>Lake path.kml</name>
  <Placemark>
    <name>Lake path</name>
    <styleUrl>#inline</styleUrl>
    <LineString>
      <tessellate>1</tessellate>
      <coordinates>
        8.5401234,47.3701234,0 8.5412345,47.3712345,0 8.5423456,47.3703456,0 
      </coordinates>
    </LineString>
  </Placemark>
</Document>
</kml>
)";
}

QByteArray gpxRouteAndTrack()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
  <wpt lat="46.1" lon="7.1"><name>Hut</name></wpt>
  <rte>
    <rtept lat="46.0000001" lon="7.0000001"><ele>1500</ele></rtept>
    <rtept lat="46.001" lon="7.001"><ele>1530.5</ele></rtept>
    <rtept lat="46.002" lon="7.0005"><ele>1490</ele></rtept>
  </rte>
  <trk><name>Walk</name>
    <trkseg>
      <trkpt lat="46.003" lon="7.002"></trkpt>
      <trkpt lat="46.004" lon="7.003"></trkpt>
    </trkseg>
    <trkseg>
      <trkpt lat="46.005" lon="7.001"></trkpt>
    </trkseg>
  </trk>
</gpx>
)";
}

QByteArray litchiExport()
{
    QByteArray text = "\xEF\xBB\xBF";
    text += "latitude,longitude,altitude(m),heading(deg),curvesize(m),rotationdir,gimbalmode,"
            "gimbalpitchangle,actiontype1,actionparam1,actiontype2,actionparam2,actiontype3,"
            "actionparam3,altitudemode,speed(m/s),poi_latitude,poi_longitude,poi_altitude(m),"
            "poi_altitudemode,photo_timeinterval,photo_distinterval\r\n";
    text += "47.3769,8.5417,30,270,0.2,0,2,-45,0,2000,1,0,-1,0,0,0,47.3775,8.5425,10,0,-1,-1\r\n";
    text += "\"47.377\",8.5425,45.5,90,5,1,0,0,4,200,2,0,9,0,0,7.5,0,0,0,0,2,-1\r\n";
    text += "47.3772,8.5431,50,0,0.2,0,1,0,3,0,5,-90,-1,0,0,20,0,0,0,0,-1,-1\r\n";
    return text;
}

QByteArray denseGpxTrack(int count)
{
    QByteArray text = R"(<?xml version="1.0"?><gpx version="1.1"><trk><trkseg>)";
    for (int i = 0; i < count; ++i) {
        const double t = i / static_cast<double>(count);
        const double latitude = 47 + 0.02 * t + 0.002 * std::sin(t * 12);
        const double longitude = 8 + 0.03 * t;
        text += QByteArray("<trkpt lat=\"") + QByteArray::number(latitude, 'f', 7) + "\" lon=\"" +
                QByteArray::number(longitude, 'f', 7) + "\"><ele>" +
                QByteArray::number(400 + i % 7) + "</ele></trkpt>";
    }
    return text + "</trkseg></trk></gpx>";
}

} // namespace velto::test
