#pragma once

// How a fuzz input becomes KMZ bytes. The first byte chooses: an even byte passes the rest
// on as the archive itself (exercising libzip's side); an odd byte stores the rest as the
// named entry of a fresh archive, so mutations reach the XML readers instead of dying on
// a CRC mismatch.

#include <QByteArray>

#include <zip.h>

#include <cstddef>
#include <cstdint>

namespace velto::fuzz {

inline QByteArray storedEntryArchive(const char *entryName, const QByteArray &content)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    QByteArray bytes;
    if (archive) {
        zip_source_t *source = zip_source_buffer(archive, content.constData(),
                                                 static_cast<zip_uint64_t>(content.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entryName, source, ZIP_FL_ENC_UTF_8);
        if (index >= 0)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        if (zip_close(archive) == 0) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
                bytes.resize(static_cast<qsizetype>(stat.size));
                zip_source_read(buffer, bytes.data(), stat.size);
                zip_source_close(buffer);
            }
        } else {
            zip_discard(archive);
        }
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

inline QByteArray kmzFromFuzzInput(const std::uint8_t *data, std::size_t size,
                                   const char *entryName)
{
    if (size == 0)
        return {};
    const QByteArray rest(reinterpret_cast<const char *>(data + 1),
                          static_cast<qsizetype>(size - 1));
    if ((data[0] & 1) == 0)
        return rest;
    return storedEntryArchive(entryName, rest);
}

} // namespace velto::fuzz
