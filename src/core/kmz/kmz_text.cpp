#include "core/kmz/kmz_text.h"

namespace velto::detail {

std::optional<std::uint64_t> findWaylinesWpmlFile(const KmzArchive &archive)
{
    return archive.findEntryBySuffix("waylines.wpml", false);
}

std::optional<QByteArray> readArchiveFileAsString(const KmzArchive &archive, std::uint64_t entry)
{
    const std::optional<QByteArray> content = archive.readEntry(entry, kMaxWaylinesBytes);
    if (!content || content->isEmpty())
        return std::nullopt;
    QByteArray text = withoutUtf8Bom(*content);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

bool waylinesPastWaypointCap(const KmzArchive &archive, std::uint64_t entry)
{
    const std::optional<std::uint64_t> size = archive.declaredSize(entry);
    return size && *size > kMaxWaylinesBytes;
}

std::optional<std::uint64_t> findTemplateKmlFile(const KmzArchive &archive)
{
    return archive.findEntryBySuffix("template.kml", true);
}

bool isStrictUtf8(const char *data, std::size_t size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const unsigned char *end = p + size;
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length;
        char32_t codePoint;
        char32_t minimum;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        if (codePoint < minimum || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        p += length;
    }
    return true;
}

std::optional<QByteArray> readArchiveFileAsUtf8String(const KmzArchive &archive,
                                                      std::uint64_t entry)
{
    const std::optional<QByteArray> content = archive.readEntry(entry, kMaxWaylinesBytes);
    if (!content || content->isEmpty())
        return std::nullopt;
    QByteArray text = withoutUtf8Bom(*content);
    if (text.isEmpty() || !isStrictUtf8(text.constData(), static_cast<std::size_t>(text.size())))
        return std::nullopt;
    return text;
}

} // namespace velto::detail
