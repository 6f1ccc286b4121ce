#include "core/kmz/kmz_mission_rewriter.h"

#include "core/errors.h"
#include "core/kmz/archive_writer.h"
#include "core/kmz/kmz_archive.h"
#include "core/kmz/kmz_text.h"
#include "core/kmz/xml_support.h"

#include <QRegularExpression>

#include <zip.h>

#include <ctime>
#include <exception>
#include <sstream>

namespace velto {

namespace {

using detail::ArchiveWriter;

const QRegularExpression &veltoPattern()
{
    static const QRegularExpression pattern(QStringLiteral("velto"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

pugi::xml_node findElementByLocalName(const pugi::xml_document &document, std::string_view name)
{
    pugi::xml_node found;
    detail::forEachDescendantElement(document, [&](const pugi::xml_node &element) {
        if (detail::localName(element) != name)
            return true;
        found = element;
        return false;
    });
    return found;
}

[[noreturn]] void throwArchiveError(const QString &what, const std::string &reason)
{
    throw StateError(QStringLiteral("%1: %2").arg(what, QString::fromStdString(reason)));
}

// An archive without entries: libzip writes nothing at all for it, a ZIP reader expects
// the end-of-central-directory record.
QByteArray emptyZipArchive()
{
    QByteArray bytes("PK\x05\x06", 4);
    bytes.append(18, '\0');
    return bytes;
}

// The raw bytes of an entry as stored in the archive, without any check.
std::optional<QByteArray> readStoredBytes(zip_t *archive, std::uint64_t index, std::uint64_t size)
{
    zip_file_t *file = zip_fopen_index(archive, index, ZIP_FL_COMPRESSED);
    if (!file)
        return std::nullopt;
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(size));
    std::uint64_t filled = 0;
    while (filled < size) {
        const zip_int64_t got = zip_fread(file, bytes.data() + filled, size - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::uint64_t>(got);
    }
    zip_fclose(file);
    if (filled != size)
        return std::nullopt;
    return bytes;
}

// Copies an entry whose content cannot be obtained as it is. libzip copies compressed data
// as is, but checks the CRC of uncompressed (stored) data even then, so a damaged stored
// entry is re-added from its raw bytes: same name, bytes and time, a CRC that now fits.
zip_uint64_t addUnchanged(ArchiveWriter &writer, const detail::KmzArchive &source,
                          std::uint64_t index, const std::string &name)
{
    zip_t *from = source.handle();
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool stored =
        zip_stat_index(from, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_COMP_METHOD) &&
        (stat.valid & ZIP_STAT_COMP_SIZE) && stat.comp_method == ZIP_CM_STORE &&
        !((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE);
    // The recorded size comes from the damaged archive itself: believe it only as far as the
    // archive is long.
    if (stored && !source.isDirectory(index) && stat.comp_size <= source.byteSize()) {
        if (std::optional<QByteArray> bytes = readStoredBytes(from, index, stat.comp_size)) {
            const zip_uint64_t added = writer.add(name, writer.bufferSource(std::move(*bytes)));
            if (zip_set_file_compression(writer.handle(), added, ZIP_CM_STORE, 0) != 0 ||
                ((stat.valid & ZIP_STAT_MTIME) &&
                 zip_file_set_mtime(writer.handle(), added, stat.mtime, 0) != 0)) {
                writer.fail(QStringLiteral("Cannot set up an entry of the rewritten KMZ"));
            }
            return added;
        }
    }
    return writer.add(name, zip_source_zip(writer.handle(), from, index, 0, 0, -1));
}

} // namespace

namespace detail {

std::optional<QByteArray> rewriteTemplateAuthorXml(const QByteArray &bytes, const QString &author)
{
    QByteArray text = withoutUtf8Bom(bytes);
    if (!isStrictUtf8(text.constData(), static_cast<std::size_t>(text.size())))
        return std::nullopt;
    pugi::xml_document document;
    try {
        loadXml(document, text, pugi::encoding_utf8, /*keepLayout=*/true);
    } catch (const XmlSyntaxError &) {
        return std::nullopt;
    }
    const QByteArray authorUtf8 = author.toUtf8();
    if (pugi::xml_node element = findElementByLocalName(document, "author")) {
        while (pugi::xml_node child = element.first_child())
            element.remove_child(child);
        element.append_child(pugi::node_pcdata).set_value(authorUtf8.constData());
    } else if (pugi::xml_node documentElement = findElementByLocalName(document, "Document")) {
        pugi::xml_node added = documentElement.prepend_child("wpml:author");
        added.append_child(pugi::node_pcdata).set_value(authorUtf8.constData());
    } else {
        return bytes;
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    const std::string written = out.str();
    return QByteArray(written.data(), static_cast<qsizetype>(written.size()));
}

} // namespace detail

std::optional<QString> KmzMissionRewriter::readTemplateAuthor(const QByteArray &kmzBytes)
{
    if (kmzBytes.isEmpty())
        return std::nullopt;
    try {
        const std::unique_ptr<detail::KmzArchive> archive = detail::KmzArchive::open(kmzBytes);
        if (!archive)
            return std::nullopt;
        const std::optional<std::uint64_t> entry = detail::findTemplateKmlFile(*archive);
        if (!entry)
            return std::nullopt;
        std::optional<QByteArray> text = detail::readArchiveFileAsUtf8String(*archive, *entry);
        if (!text)
            return std::nullopt;
        pugi::xml_document document;
        detail::loadXml(document, *text, pugi::encoding_utf8);
        const pugi::xml_node author = findElementByLocalName(document, "author");
        if (!author)
            return std::nullopt;
        return QString::fromStdString(detail::innerText(author));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool KmzMissionRewriter::authorContainsVelto(const std::optional<QString> &author)
{
    if (!author || author->trimmed().isEmpty())
        return false;
    return veltoPattern().match(*author).hasMatch();
}

QByteArray KmzMissionRewriter::rewriteTemplateAuthor(const QByteArray &kmzBytes)
{
    std::string reason;
    const std::unique_ptr<detail::KmzArchive> source = detail::KmzArchive::open(kmzBytes, &reason);
    if (!source)
        throwArchiveError(QStringLiteral("Cannot open the KMZ as a ZIP archive"), reason);
    if (source->entryCount() == 0)
        return emptyZipArchive();

    ArchiveWriter writer;
    zip_t *from = source->handle();
    const time_t now = std::time(nullptr);
    for (std::uint64_t i = 0; i < source->entryCount(); ++i) {
        const std::string name = source->entryName(i);
        zip_uint8_t opsys = ZIP_OPSYS_DEFAULT;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(from, i, 0, &opsys, &attributes);

        const bool isTemplate = detail::endsWithLowerAscii(name, "template.kml");
        std::optional<QByteArray> templateContent;
        bool readable;
        if (source->isDirectory(i)) {
            readable = false;
        } else if (isTemplate) {
            templateContent = source->readEntry(i);
            readable = templateContent.has_value();
        } else {
            readable = source->canReadEntry(i);
        }

        zip_uint64_t added;
        if (!readable) {
            added = addUnchanged(writer, *source, i, name);
        } else {
            if (templateContent) {
                const std::optional<QByteArray> rewritten =
                    detail::rewriteTemplateAuthorXml(*templateContent, kRewrittenAuthor);
                added = writer.add(name, writer.bufferSource(rewritten.value_or(*templateContent)));
            } else {
                added = writer.add(
                    name, zip_source_zip(writer.handle(), from, i, ZIP_FL_RECOMPRESS, 0, -1));
            }
            if (zip_set_file_compression(writer.handle(), added, ZIP_CM_DEFLATE, 0) != 0 ||
                zip_file_set_mtime(writer.handle(), added, now, 0) != 0) {
                writer.fail(QStringLiteral("Cannot set up an entry of the rewritten KMZ"));
            }
        }
        if (zip_file_set_external_attributes(writer.handle(), added, 0, opsys, attributes) != 0)
            writer.fail(QStringLiteral("Cannot set up an entry of the rewritten KMZ"));
    }
    return writer.close();
}

} // namespace velto
