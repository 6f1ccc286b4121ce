#pragma once

// Every mission file of a waypoint root in one device-shell run, framed so the files can be
// taken apart as they arrive: the listing's waypoint counts need all of them, and one adb
// run per file costs far more than the bytes. Pure.

#include "core/command_result.h"
#include "transports/device_transport.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>

namespace velto::adb {

// The device-shell text for the root, given already passed through shellQuote(). For each
// folder named like a mission UUID that holds "<uuid>.kmz", in the shell's glob order:
//   "velto-file <uuid> <size>\n" <size bytes> "\nvelto-eof <uuid>\n"
//   "velto-large <uuid> <size>\n"   larger than `maxFileBytes`: not sent
//   "velto-unreadable <uuid>\n"     no size or not readable
// and "velto-end\n" at the end. Meant for "exec-out" (bytes unchanged).
QString missionFilesStreamShellText(const QString &quotedRoot,
                                    qint64 maxFileBytes = kMaxMissionFileBytes);

// Takes the stream apart as it arrives and hands each file on; holds at most one file.
class MissionFileStreamReader {
public:
    MissionFileStreamReader(MissionFileSink sink, qint64 maxFileBytes = kMaxMissionFileBytes);

    // False once the bytes are not what the shell text prints (cut short lines, a size past
    // the limit, a frame that does not close, a second "velto-end"): the rest is refused.
    bool feed(const QByteArray &chunk);
    // The whole stream arrived, "velto-end" included.
    bool complete() const { return m_state == State::ended; }
    // Why feed() refused; empty while it has not.
    const QString &failure() const { return m_failure; }

private:
    enum class State { line, body, ended, failed };

    bool takeLine(const QByteArray &line);
    bool fail(const QString &why);

    MissionFileSink m_sink;
    qint64 m_maxFileBytes;
    State m_state = State::line;
    QByteArray m_pending;
    QString m_uuid;
    QByteArray m_body;
    qint64 m_bodySize = 0;
    // After a body: the blank line, then "velto-eof <uuid>".
    int m_closingLines = 0;
    QSet<QString> m_seen;
    QString m_failure;
};

} // namespace velto::adb
