"""Small WPML missions written for the flows: a route of a few waypoints around a place,
with the planner's name as the template's author."""

import io
import math
import zipfile

from . import png

HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<kml xmlns="http://www.opengis.net/kml/2.2" '
          'xmlns:wpml="http://www.dji.com/wpmz/1.0.2">\n  <Document>\n')
FOOTER = "  </Document>\n</kml>\n"


def route(lat, lon, count, radius_m=120.0):
    """`count` points on a circle around (lat, lon)."""
    points = []
    for i in range(count):
        angle = 2 * math.pi * i / count
        dlat = radius_m * math.cos(angle) / 111_320.0
        dlon = radius_m * math.sin(angle) / (111_320.0 * math.cos(math.radians(lat)))
        points.append((lat + dlat, lon + dlon))
    return points


def kmz(points, author, height=60):
    template = (HEADER + "    <wpml:author>%s</wpml:author>\n"
                "    <wpml:missionConfig><wpml:finishAction>goHome</wpml:finishAction>"
                "</wpml:missionConfig>\n" % author + FOOTER)
    placemarks = "".join(
        "      <Placemark>\n"
        "        <Point><coordinates>%.8f,%.8f</coordinates></Point>\n"
        "        <wpml:index>%d</wpml:index>\n"
        "        <wpml:executeHeight>%d</wpml:executeHeight>\n"
        "      </Placemark>\n" % (lon, lat, index, height)
        for index, (lat, lon) in enumerate(points))
    waylines = (HEADER + "    <Folder>\n"
                "      <wpml:executeHeightMode>relativeToStartPoint</wpml:executeHeightMode>\n"
                + placemarks + "    </Folder>\n" + FOOTER)
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("wpmz/template.kml", template)
        archive.writestr("wpmz/waylines.wpml", waylines)
    return buffer.getvalue()


def preview_png(seed, width=320, height=240):
    """A plain picture standing in for DJI Fly's map preview (a colour per mission)."""
    return png.solid(width, height, ((seed * 53) % 200 + 30, (seed * 97) % 200 + 30,
                                     (seed * 31) % 200 + 30))
