/*
 * Reads the first line as the records, then passes everything after it to the framed file reader.
 * m_records is the switch between the two phases, and even an empty list sets it; a failure in the
 * first phase is final.
 */
#include "transports/mtp/courier_scan_stream.h"

#include "transports/mtp/mtp_courier_client.h"

namespace velto::mtp {

CourierScanStreamReader::CourierScanStreamReader(ScanRecordsSink onRecords, MissionFileSink files,
                                                 qint64 maxFileBytes)
    : m_onRecords(std::move(onRecords))
    , m_files(std::move(files), maxFileBytes)
{
}

bool CourierScanStreamReader::feed(const QByteArray &chunk)
{
    if (!m_failure.isEmpty())
        return false;
    if (m_records)
        return m_files.feed(chunk);
    const qsizetype end = chunk.indexOf('\n');
    m_line.append(chunk.constData(), end < 0 ? chunk.size() : end);
    // Checked on each chunk of the first line, so one without its newline cannot grow without
    // bound.
    if (m_line.size() > kMaxRecordsLineBytes) {
        m_failure = QStringLiteral("a listing line too long");
        m_line.clear();
        return false;
    }
    if (end < 0)
        return true;
    // An empty line is no listing here: the command always prints the array.
    std::optional<QList<QVariantMap>> records =
        m_line.trimmed().isEmpty() ? std::nullopt
                                   : parseCourierScanOutput(QString::fromUtf8(m_line));
    m_line.clear();
    if (!records) {
        m_failure = QStringLiteral("a listing that is not a JSON array");
        return false;
    }
    m_records = std::move(records);
    if (m_onRecords)
        m_onRecords(*m_records);
    // The same chunk may already hold frames: with "[]\nvelto-end\n" end is 2, and the bytes from
    // 3 on are fed here.
    return m_files.feed(chunk.mid(end + 1));
}

} // namespace velto::mtp
