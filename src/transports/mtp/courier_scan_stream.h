#pragma once

// mtp_courier scan-with-files' standard output, taken apart as it arrives: the scan's JSON
// line (the same array the plain scan prints), then the framed mission files
// (transports/mission_file_stream.h). Pure.

#include "transports/device_transport.h"
#include "transports/mission_file_stream.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace velto::mtp {

class CourierScanStreamReader {
public:
    // `onRecords` hears the records once, as soon as their line is whole; `files` each
    // mission file after that. Holds at most the records line and one file.
    CourierScanStreamReader(ScanRecordsSink onRecords, MissionFileSink files,
                            qint64 maxFileBytes = kMaxMissionFileBytes);

    // False once the bytes are not what the command prints; the rest is refused.
    bool feed(const QByteArray &chunk);
    // The records, once their line arrived and read as a JSON array.
    const std::optional<QList<QVariantMap>> &records() const { return m_records; }
    // Everything arrived, the files' end included.
    bool complete() const { return m_files.complete(); }
    // Why feed() refused; empty while it has not.
    QString failure() const { return m_failure.isEmpty() ? m_files.failure() : m_failure; }

    // A listing of thousands of missions is well below this; a line past it is no listing.
    static constexpr qsizetype kMaxRecordsLineBytes = qsizetype{16} * 1024 * 1024;

private:
    ScanRecordsSink m_onRecords;
    FramedMissionFileReader m_files;
    QByteArray m_line;
    std::optional<QList<QVariantMap>> m_records;
    QString m_failure;
};

} // namespace velto::mtp
