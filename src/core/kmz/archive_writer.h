#pragma once

// A ZIP archive built in memory with libzip. Internal to the KMZ writers.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <list>
#include <string>

struct zip;
struct zip_source;

namespace velto::detail {

// Collects the new archive in memory; owns the zip handle until close(). Every failure
// throws StateError naming the step.
class ArchiveWriter {
public:
    ArchiveWriter();
    ~ArchiveWriter();
    ArchiveWriter(const ArchiveWriter &) = delete;
    ArchiveWriter &operator=(const ArchiveWriter &) = delete;

    zip *handle() const { return m_zip; }

    // Adds `source` (consumed) under `name`; returns the new index.
    std::uint64_t add(const std::string &name, zip_source *source);

    // Holds `content` until the archive is written and returns a source over it.
    zip_source *bufferSource(QByteArray content);

    // Adds `content` deflated, with `modified` (seconds since the epoch) as its time.
    void addFile(const std::string &name, QByteArray content, long long modified);

    QByteArray close();

    [[noreturn]] void fail(const QString &what);

private:
    zip_source *m_buffer = nullptr;
    zip *m_zip = nullptr;
    std::list<QByteArray> m_contents; // stable addresses for zip_source_buffer
};

} // namespace velto::detail
