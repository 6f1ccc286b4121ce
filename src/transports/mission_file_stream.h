#pragma once

// Mission files framed one after another on one program's standard output, as
// mtp_courier's scan-with-files prints them (the ADB stream checks its files in batches
// instead, see adb/adb_mission_stream.h):
//   "velto-file <uuid> <size>\n" <size bytes> "\nvelto-eof <uuid>\n"
//   "velto-large <uuid> <size>\n"   larger than any mission: not sent
//   "velto-unreadable <uuid>\n"     the device would not give it
// and "velto-end\n" at the end. Pure.

#include "core/command_result.h"
#include "transports/device_transport.h"
#include "transports/framed_stream_splitter.h"

#include <QByteArray>
#include <QSet>
#include <QString>

namespace velto {

// Takes the stream apart as it arrives and hands each file on; holds at most one file.
class FramedMissionFileReader final : private FramedStreamSplitter::Pieces {
public:
    FramedMissionFileReader(MissionFileSink sink, qint64 maxFileBytes = kMaxMissionFileBytes);

    // False once the bytes are not what the stream frames (cut short lines, a size past
    // the limit, a frame that does not close, a second "velto-end"): the rest is refused.
    bool feed(const QByteArray &chunk) { return m_split.feed(chunk, *this); }
    // The whole stream arrived, "velto-end" included.
    bool complete() const { return m_split.ended(); }
    // Why feed() refused; empty while it has not.
    const QString &failure() const { return m_split.failure(); }

private:
    bool takeLine(const QByteArray &line) override;
    bool takeRun(QByteArray bytes) override;
    bool fail(const QString &why);

    MissionFileSink m_sink;
    qint64 m_maxFileBytes;
    FramedStreamSplitter m_split;
    QString m_uuid;
    QByteArray m_body;
    // After a body: the blank line, then "velto-eof <uuid>".
    int m_closingLines = 0;
    QSet<QString> m_seen;
};

} // namespace velto
