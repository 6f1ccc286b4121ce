#pragma once

// Read access to a KMZ (ZIP) archive held in memory. Internal to the KMZ readers.

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace velto::detail {

// The most one entry may inflate to. KMZ readers see every file of a user's folder, so a
// deflate bomb must end as "unreadable" instead of exhausting memory.
inline constexpr std::uint64_t kMaxEntryInflateBytes = 256ull * 1024 * 1024;

class KmzArchive {
public:
    // Opens `bytes` as a ZIP archive; nullptr when it is not one (or is damaged beyond what
    // the central directory allows). `error`, when given, receives libzip's reason.
    static std::unique_ptr<KmzArchive> open(const QByteArray &bytes, std::string *error = nullptr);
    ~KmzArchive();
    KmzArchive(const KmzArchive &) = delete;
    KmzArchive &operator=(const KmzArchive &) = delete;

    std::uint64_t entryCount() const { return m_entryCount; }
    // Size of the whole archive: no entry's stored data can be larger.
    std::uint64_t byteSize() const { return static_cast<std::uint64_t>(m_bytes.size()); }
    // The entry's name as UTF-8 (names not flagged UTF-8 are guessed, CP437 otherwise).
    std::string entryName(std::uint64_t index) const;
    bool isDirectory(std::uint64_t index) const;

    // The first entry, in archive order, whose lower-cased name ends with `lowerSuffix`;
    // directory entries are skipped only when `filesOnly` is set.
    std::optional<std::uint64_t> findEntryBySuffix(std::string_view lowerSuffix,
                                                   bool filesOnly) const;

    // The decompressed content, or nullopt when it cannot be obtained: read or CRC error,
    // encryption, or more than `maxBytes` (declared or actual). An empty entry gives an
    // empty array, which the readers of text treat as unreadable.
    std::optional<QByteArray> readEntry(std::uint64_t index,
                                        std::uint64_t maxBytes = kMaxEntryInflateBytes) const;

    // The size the archive declares for the entry's content (what readEntry holds it to).
    std::optional<std::uint64_t> declaredSize(std::uint64_t index) const;

    // Whether the whole content can be obtained (same rule as readEntry), streaming it
    // through a small buffer instead of holding it.
    bool canReadEntry(std::uint64_t index, std::uint64_t maxBytes = kMaxEntryInflateBytes) const;

    zip *handle() const { return m_zip; }

private:
    KmzArchive(QByteArray bytes, zip *archive, std::uint64_t entryCount);

    QByteArray m_bytes; // keeps the buffer libzip reads from alive
    zip *m_zip = nullptr;
    std::uint64_t m_entryCount = 0;
};

// Whether `name`, lower-cased (ASCII), ends with `lowerSuffix`.
bool endsWithLowerAscii(std::string_view name, std::string_view lowerSuffix);

// The text of an entry with a leading UTF-8 byte-order mark removed: a BOM is legal in
// front of an XML document, but left in place it reads as text before the root element.
QByteArray withoutUtf8Bom(const QByteArray &content);

} // namespace velto::detail
