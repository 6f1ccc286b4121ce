#pragma once

// Every mission file of a waypoint root in one device-shell run, framed so the files can be
// taken apart as they arrive: the listing's waypoint counts need all of them, and one adb
// run per file costs far more than the bytes. Pure.

#include "core/command_result.h"
#include "transports/device_transport.h"
#include "transports/framed_stream_splitter.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace velto::adb {

// The bytes of one batch the reader holds until the batch is checked; a single larger file
// makes a batch of its own.
inline constexpr qint64 kStreamBatchBytes = qint64{4} << 20;
// Mission files handed to one `stat`, which keeps its command line far below any limit.
inline constexpr int kStreamStatFiles = 1000;

// The device-shell text for the root, given already passed through shellQuote(). Plain
// POSIX sh (Android's toybox and mksh shells), and the programs it starts do not grow with
// the missions: one `stat` reads the sizes of up to kStreamStatFiles files, and each
// batch is one `cat` of its files and one `stat` that tells whether they stayed the same.
// For the folders named like a mission UUID that hold "<uuid>.kmz", in the shell's glob
// order:
//   "velto-unreadable <uuid>\n"          no size or not readable
//   "velto-large <uuid> <size>\n"        larger than `maxFileBytes`: not sent
//   "velto-file <uuid> <size> <seconds>\n" per file of the next batch, then
//   "velto-data\n" <the batch's files, one after the other> "\nvelto-check\n"
//   "velto-now <size> <seconds> <uuid>/<uuid>.kmz\n" per file of it still there
//   "velto-checked\n"
// and "velto-end\n" at the end. A batch holds at most `batchBytes` unless it is one file.
// Meant for "exec-out" (bytes unchanged).
QString missionFilesStreamShellText(const QString &quotedRoot,
                                    qint64 maxFileBytes = kMaxMissionFileBytes,
                                    qint64 batchBytes = kStreamBatchBytes);

// Takes the stream apart as it arrives and hands each file on once its batch is checked;
// holds at most one batch.
class MissionFileStreamReader final : private FramedStreamSplitter::Pieces {
public:
    MissionFileStreamReader(MissionFileSink sink, qint64 maxFileBytes = kMaxMissionFileBytes,
                            qint64 batchBytes = kStreamBatchBytes);

    // False once the bytes are not what the shell text prints (cut short lines, a size past
    // the limit, a batch that does not close, a second "velto-end") or a file changed
    // between its listing and its reading: the rest is refused, and what came before that
    // file has been handed on.
    bool feed(const QByteArray &chunk) { return m_split.feed(chunk, *this); }
    // The whole stream arrived, "velto-end" included.
    bool complete() const { return m_split.ended(); }
    // Why feed() refused; empty while it has not.
    const QString &failure() const { return m_split.failure(); }

private:
    // What the next line is.
    enum class Expect { header, blankAfterData, checkWord, checkLine };

    struct Pending {
        QString uuid;
        qint64 size = 0;
        QByteArray seconds;
        QByteArray bytes;
    };
    struct Seen {
        qint64 size = 0;
        QByteArray seconds;
    };

    bool takeLine(const QByteArray &line) override;
    // The bytes of the file being filled.
    bool takeRun(QByteArray bytes) override;
    bool takeHeader(const QList<QByteArray> &fields);
    bool takeCheckLine(const QList<QByteArray> &fields);
    bool startData();
    // Asks for the next file's bytes, or for the batch's closing lines after the last.
    void fillNext();
    bool closeBatch();
    bool fail(const QString &why);

    MissionFileSink m_sink;
    qint64 m_maxFileBytes;
    qint64 m_batchBytes;
    FramedStreamSplitter m_split;
    Expect m_expect = Expect::header;
    QList<Pending> m_batch;
    qint64 m_batchSize = 0;
    qsizetype m_filling = 0;
    QHash<QString, Seen> m_checked;
    QSet<QString> m_seen;
};

} // namespace velto::adb
