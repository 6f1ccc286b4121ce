#include "kmz_fixtures.h"

#include <zip.h>

#include <cmath>
#include <list>
#include <stdexcept>

namespace velto::test {

QByteArray makeZip(const QList<ZipEntry> &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create zip");
    std::list<QByteArray> kept;
    for (const ZipEntry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        if (name.endsWith('/')) {
            zip_dir_add(archive, name.left(name.size() - 1).constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        kept.push_back(entry.content);
        zip_source_t *source = zip_source_buffer(archive, kept.back().constData(),
                                                 static_cast<zip_uint64_t>(kept.back().size()), 0);
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error("cannot add zip entry");
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 1704067200, 0);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write zip");
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_source_stat(buffer, &stat);
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(stat.size));
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

QByteArray makeKmz(const QByteArray &waylines, const QByteArray &templateKml)
{
    QList<ZipEntry> entries;
    if (!templateKml.isNull())
        entries.append({QStringLiteral("wpmz/template.kml"), templateKml});
    entries.append({QStringLiteral("wpmz/waylines.wpml"), waylines});
    return makeZip(entries);
}

QByteArray wpmlDocument(const QByteArray &folderBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
           "xmlns:wpml=\"http://www.dji.com/wpmz/1.0.2\">\n"
           "  <Document>\n    <Folder>\n" +
           folderBody + "    </Folder>\n  </Document>\n</kml>\n";
}

QByteArray placemark(const QByteArray &coordinates, const QByteArray &extra)
{
    return "      <Placemark>\n        <Point><coordinates>" + coordinates +
           "</coordinates></Point>\n" + extra + "      </Placemark>\n";
}

QByteArray towardPoi(const QByteArray &poiPoint, const QByteArray &poiIndex)
{
    QByteArray param = "<wpml:waypointHeadingParam>"
                       "<wpml:waypointHeadingMode>towardPOI</wpml:waypointHeadingMode>"
                       "<wpml:waypointPoiPoint>" +
                       poiPoint + "</wpml:waypointPoiPoint>";
    if (!poiIndex.isNull())
        param += "<wpml:waypointHeadingPoiIndex>" + poiIndex + "</wpml:waypointHeadingPoiIndex>";
    return param + "</wpml:waypointHeadingParam>\n";
}

QByteArray templateDocument(const QByteArray &documentBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
           "xmlns:wpml=\"http://www.dji.com/wpmz/1.0.2\">\n"
           "<Document>" +
           documentBody + "</Document>\n</kml>\n";
}

QByteArray syntheticWaylines(int count)
{
    QByteArray body;
    for (int i = 0; i < count; ++i) {
        const double angle = i * 0.37;
        const double radius = 0.0005 + 0.00002 * i;
        const QByteArray coordinates =
            QByteArray::number(8.5417 + radius * std::cos(angle), 'f', 9) + "," +
            QByteArray::number(47.3769 + radius * std::sin(angle), 'f', 9);
        QByteArray extra = "        <wpml:index>" + QByteArray::number(i) +
                           "</wpml:index>\n        <wpml:executeHeight>" +
                           QByteArray::number(60 + i % 40) + "</wpml:executeHeight>\n";
        if (i % 5 == 0) {
            const int poi = (i / 5) % 3;
            extra += "        " +
                     towardPoi(QByteArray::number(47.3769 + 0.0002 * poi, 'f', 7) + "," +
                                   QByteArray::number(8.5417 - 0.0003 * poi, 'f', 7) + ",12",
                               QByteArray::number(poi));
        }
        body += placemark(coordinates, extra);
    }
    return wpmlDocument(body);
}

QByteArray withDeclaredSize(QByteArray zip, quint32 size)
{
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0;
         at = zip.indexOf("PK\x01\x02", at + 4)) {
        for (int i = 0; i < 4; ++i)
            zip[at + 24 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    }
    return zip;
}

} // namespace velto::test
