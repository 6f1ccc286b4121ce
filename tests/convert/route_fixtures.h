#pragma once

// Small route files of other planners, written for the converter tests and fuzz seeds.

#include <QByteArray>

namespace velto::test {

// A path drawn in Google Earth: one LineString clamped to the ground, three points.
QByteArray googleEarthPathKml();
// A GPX route of three points with elevations and a track of two segments without.
QByteArray gpxRouteAndTrack();
// A Litchi export (metric) of three waypoints: actions, a point of interest, a heading and
// a speed, with a BOM, CRLF line ends and a quoted field.
QByteArray litchiExport();
// A dense track: `count` points along a gently curving line, elevations 400 m and up.
QByteArray denseGpxTrack(int count);

} // namespace velto::test
