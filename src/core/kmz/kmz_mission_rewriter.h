#pragma once

// The author recorded in a KMZ's KML template (the first file entry whose lower-cased name
// ends with "template.kml", element `author` at any depth, usually written `wpml:author`),
// and a copy of the KMZ with that author replaced by the application's own name.

#include <QByteArray>
#include <QString>

#include <optional>

namespace velto {

class KmzMissionRewriter {
public:
    // The author text written into rewritten templates.
    static inline const QString kRewrittenAuthor = QStringLiteral("veltoLink");

    // The trimmed text of the template's first `author` element (may be empty); absent
    // when the bytes are no ZIP archive, there is no template entry, the template is
    // empty, not strict UTF-8 (a leading byte-order mark is skipped) or not XML, or it has
    // no author element. Never raises.
    static std::optional<QString> readTemplateAuthor(const QByteArray &kmzBytes);

    // True when the author is present, not blank, and contains "velto" in any letter case.
    static bool authorContainsVelto(const std::optional<QString> &author);

    // A new archive with every entry of the old one, in order: directory entries and file
    // entries that cannot be read (damaged, encrypted, over 256 MiB) copied unchanged,
    // every other file entry re-added with its decompressed content recompressed with
    // deflate, its permission mode kept and the time of writing as modification time, all
    // names as UTF-8. The content of every "template.kml" entry has its author replaced
    // by "veltoLink" (or a `wpml:author` added as first child of Document) and is written
    // back indented by two spaces; a template that is not UTF-8 or not XML is kept as is.
    // Throws StateError when the bytes cannot be opened as a ZIP archive or the new
    // archive cannot be written.
    static QByteArray rewriteTemplateAuthor(const QByteArray &kmzBytes);
};

namespace detail {
// The template rewrite on its own: new UTF-8 bytes, or absent when `bytes` (after a
// skipped byte-order mark) are not strict UTF-8 or not well-formed XML.
std::optional<QByteArray> rewriteTemplateAuthorXml(const QByteArray &bytes, const QString &author);
} // namespace detail

} // namespace velto
