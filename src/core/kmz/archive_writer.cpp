#include "core/kmz/archive_writer.h"

#include "core/errors.h"

#include <zip.h>

#include <ctime>

namespace velto::detail {

namespace {

[[noreturn]] void throwArchiveError(const QString &what, const std::string &reason)
{
    throw StateError(QStringLiteral("%1: %2").arg(what, QString::fromStdString(reason)));
}

} // namespace

ArchiveWriter::ArchiveWriter()
{
    zip_error_t error;
    zip_error_init(&error);
    m_buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (m_buffer) {
        zip_source_keep(m_buffer);
        m_zip = zip_open_from_source(m_buffer, ZIP_TRUNCATE, &error);
    }
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!m_zip)
        throwArchiveError(QStringLiteral("Cannot create the rewritten KMZ"), reason);
}

ArchiveWriter::~ArchiveWriter()
{
    if (m_zip)
        zip_discard(m_zip);
    if (m_buffer)
        zip_source_free(m_buffer);
}

std::uint64_t ArchiveWriter::add(const std::string &name, zip_source_t *source)
{
    if (!source)
        fail(QStringLiteral("Cannot read an entry of the KMZ"));
    const zip_int64_t index = zip_file_add(m_zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        fail(QStringLiteral("Cannot add \"%1\" to the rewritten KMZ")
                 .arg(QString::fromStdString(name)));
    }
    return static_cast<zip_uint64_t>(index);
}

zip_source_t *ArchiveWriter::bufferSource(QByteArray content)
{
    m_contents.push_back(std::move(content));
    const QByteArray &kept = m_contents.back();
    return zip_source_buffer(m_zip, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0);
}

void ArchiveWriter::addFile(const std::string &name, QByteArray content, long long modified)
{
    const zip_uint64_t added = add(name, bufferSource(std::move(content)));
    if (zip_set_file_compression(m_zip, added, ZIP_CM_DEFLATE, 0) != 0 ||
        zip_file_set_mtime(m_zip, added, static_cast<time_t>(modified), 0) != 0 ||
        zip_file_set_external_attributes(m_zip, added, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
        fail(QStringLiteral("Cannot set up an entry of the KMZ"));
    }
}

QByteArray ArchiveWriter::close()
{
    if (zip_close(m_zip) != 0)
        fail(QStringLiteral("Cannot write the rewritten KMZ"));
    m_zip = nullptr;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(m_buffer, &stat) != 0 || zip_source_open(m_buffer) != 0)
        throwArchiveError(QStringLiteral("Cannot read back the rewritten KMZ"), "");
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(stat.size));
    const zip_int64_t got =
        zip_source_read(m_buffer, bytes.data(), static_cast<zip_uint64_t>(bytes.size()));
    zip_source_close(m_buffer);
    if (got != static_cast<zip_int64_t>(bytes.size()))
        throwArchiveError(QStringLiteral("Cannot read back the rewritten KMZ"), "");
    return bytes;
}

void ArchiveWriter::fail(const QString &what)
{
    throwArchiveError(what, zip_strerror(m_zip));
}

} // namespace velto::detail
