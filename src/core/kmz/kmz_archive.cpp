#include "core/kmz/kmz_archive.h"

#include <zip.h>

#include <algorithm>

namespace velto::detail {

namespace {

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool endsWithLowerAscii(std::string_view name, std::string_view lowerSuffix)
{
    if (name.size() < lowerSuffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - lowerSuffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (lowerAscii(tail[i]) != lowerSuffix[i])
            return false;
    }
    return true;
}

QByteArray withoutUtf8Bom(const QByteArray &content)
{
    if (content.startsWith("\xEF\xBB\xBF"))
        return content.mid(3);
    return content;
}

KmzArchive::KmzArchive(QByteArray bytes, zip *archive, std::uint64_t entryCount)
    : m_bytes(std::move(bytes))
    , m_zip(archive)
    , m_entryCount(entryCount)
{
}

KmzArchive::~KmzArchive()
{
    if (m_zip)
        zip_discard(m_zip);
}

std::unique_ptr<KmzArchive> KmzArchive::open(const QByteArray &bytes, std::string *error)
{
    if (bytes.isEmpty()) {
        // libzip would open zero bytes as an empty archive.
        if (error)
            *error = "Not a zip archive";
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The archive object keeps its own reference to the bytes for as long as libzip reads.
    QByteArray owned = bytes;
    zip_source_t *source = zip_source_buffer_create(
        owned.constData(), static_cast<zip_uint64_t>(owned.size()), 0, &zipError);
    if (!source) {
        if (error)
            *error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &zipError);
    if (!archive) {
        if (error)
            *error = zip_error_strerror(&zipError);
        zip_source_free(source);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    return std::unique_ptr<KmzArchive>(new KmzArchive(
        std::move(owned), archive, count > 0 ? static_cast<std::uint64_t>(count) : 0));
}

std::string KmzArchive::entryName(std::uint64_t index) const
{
    const char *name = zip_get_name(m_zip, index, ZIP_FL_ENC_GUESS);
    return name ? std::string(name) : std::string();
}

bool KmzArchive::isDirectory(std::uint64_t index) const
{
    const std::string name = entryName(index);
    return !name.empty() && name.back() == '/';
}

std::optional<std::uint64_t> KmzArchive::findEntryBySuffix(std::string_view lowerSuffix,
                                                           bool filesOnly) const
{
    for (std::uint64_t i = 0; i < m_entryCount; ++i) {
        const char *name = zip_get_name(m_zip, i, ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        const std::string_view view(name);
        if (filesOnly && !view.empty() && view.back() == '/')
            continue;
        if (endsWithLowerAscii(view, lowerSuffix))
            return i;
    }
    return std::nullopt;
}

namespace {

// Streams the entry's content into `sink(data, length)`; false when the content cannot be
// obtained in full: read or CRC error, or more than the declared size or `maxBytes`.
template <typename Sink>
bool streamEntry(zip_t *archive, std::uint64_t index, std::uint64_t maxBytes,
                 std::uint64_t *declaredSize, Sink &&sink)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    // The declared size is checked first so an honest bomb costs nothing; the read is
    // bounded by it as well, so a dishonest one stops one chunk past what it declared.
    if (stat.size > maxBytes)
        return false;
    *declaredSize = stat.size;
    zip_file_t *file = zip_fopen_index(archive, index, 0);
    if (!file)
        return false;
    char chunk[64 * 1024];
    std::uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        total += static_cast<std::uint64_t>(got);
        if (total > stat.size) {
            ok = false;
            break;
        }
        sink(chunk, static_cast<std::size_t>(got));
    }
    // Reading to the end is what makes libzip compare the CRC.
    if (zip_fclose(file) != 0)
        ok = false;
    return ok && total == stat.size;
}

} // namespace

std::optional<QByteArray> KmzArchive::readEntry(std::uint64_t index, std::uint64_t maxBytes) const
{
    QByteArray content;
    std::uint64_t declared = 0;
    const bool ok =
        streamEntry(m_zip, index, maxBytes, &declared, [&](const char *data, std::size_t length) {
            if (content.isEmpty())
                content.reserve(static_cast<qsizetype>(declared));
            content.append(data, static_cast<qsizetype>(length));
        });
    if (!ok)
        return std::nullopt;
    return content;
}

std::optional<std::uint64_t> KmzArchive::declaredSize(std::uint64_t index) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return stat.size;
}

bool KmzArchive::canReadEntry(std::uint64_t index, std::uint64_t maxBytes) const
{
    std::uint64_t declared = 0;
    return streamEntry(m_zip, index, maxBytes, &declared, [](const char *, std::size_t) {});
}

} // namespace velto::detail
