#pragma once

// Builders of small KMZ archives and WPML documents for the KMZ tests, benchmarks and
// fuzz seeds.

#include <QByteArray>
#include <QList>
#include <QString>

namespace velto::test {

struct ZipEntry {
    QString name;        // a trailing '/' makes a directory entry
    QByteArray content;  // ignored for directories
    bool stored = false; // no compression
};

// A ZIP archive holding the entries in order, written with libzip.
QByteArray makeZip(const QList<ZipEntry> &entries);

// A KMZ with "wpmz/template.kml" (when given) and "wpmz/waylines.wpml".
QByteArray makeKmz(const QByteArray &waylines, const QByteArray &templateKml = {});

// A WPML document: the usual header and namespace declarations around `folderBody`.
QByteArray wpmlDocument(const QByteArray &folderBody);
// One Placemark with a Point and the given extra children.
QByteArray placemark(const QByteArray &coordinates, const QByteArray &extra = {});
// A towardPOI heading parameter.
QByteArray towardPoi(const QByteArray &poiPoint, const QByteArray &poiIndex = {});

// A KML template with the given children of Document.
QByteArray templateDocument(const QByteArray &documentBody);

// A mission of `count` waypoints on a spiral around Zurich, every fifth one turning
// towards one of a few points of interest.
QByteArray syntheticWaylines(int count);

// Overwrites the uncompressed size of every central directory record with `size`.
QByteArray withDeclaredSize(QByteArray zip, quint32 size);

} // namespace velto::test
