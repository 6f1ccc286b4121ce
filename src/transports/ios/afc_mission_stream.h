#pragma once

// Reads afc_courier's "missions" answer: every mission file of a waypoint folder framed on
// standard output in one run, so the listing's waypoint counts need one connection to the
// iPhone instead of one per file. Pure.
//
// First "MISSIONS <uuid> ...\n", every mission folder; then in the folder's order, per
// mission folder:
//   "FILE <size> <mtime> <folder>/<uuid>/<uuid>.kmz\n" then exactly <size> bytes
//   "SKIP <mtime> <folder>/<uuid>/<uuid>.kmz: <reason>\n"   not readable, or larger than
//                                                            any mission
// and "END <files> <skipped>\n" at the end. <mtime> is st_mtime in nanoseconds or "-".
// Couriers before the list and the times printed neither: their lines are read too.

#include "core/command_result.h"
#include "transports/device_transport.h"
#include "transports/framed_stream_splitter.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace velto::afc {

// Takes the stream apart as it arrives and hands each file on; holds at most one file.
class CourierMissionStreamReader final : private FramedStreamSplitter::Pieces {
public:
    // Hears each skipped file's path and the courier's reason.
    using SkipNote = std::function<void(const QString &path, const QString &reason)>;
    // Hears the announced mission UUIDs before their files.
    using ListNote = std::function<void(const QStringList &uuids)>;

    CourierMissionStreamReader(QString folder, MissionFileSink sink, SkipNote onSkip = {},
                               qint64 maxFileBytes = kMaxMissionFileBytes);

    void setListNote(ListNote onListed) { m_onListed = std::move(onListed); }

    // False once the bytes are not what the courier prints (a header of another shape or
    // folder, a size past the limit, a UUID twice or not announced, an END whose counts
    // disagree, anything after END): the rest is refused.
    bool feed(const QByteArray &chunk);
    // Whole, END included.
    bool complete() const { return m_split.ended(); }
    // Nothing arrived at all (the courier failed before streaming).
    bool untouched() const { return m_untouched; }
    // Why feed() refused; empty while it has not.
    const QString &failure() const { return m_split.failure(); }

private:
    bool takeLine(const QByteArray &line) override;
    bool takeRun(QByteArray bytes) override;
    bool takeHeader(const QString &line);
    bool takeList(const QString &line);
    bool takeFile(const QString &line);
    bool takeSkip(const QString &line);
    bool takeEnd(const QString &line);
    bool fail(const QString &why);
    // The UUID of "<folder>/<uuid>/<uuid>.kmz"; empty for any other path.
    QString uuidOfMissionPath(const QString &path) const;
    // The UUID of a header's "[<mtime> ]<path>" (old couriers print no time), its time in
    // `time`; empty when the path is no mission path of the folder.
    QString splitTimedPath(const QString &text, std::optional<QDateTime> &time) const;
    bool firstSight(const QString &uuid);
    void deliver(QByteArray bytes);

    QString m_folder;
    MissionFileSink m_sink;
    SkipNote m_onSkip;
    ListNote m_onListed;
    qint64 m_maxFileBytes;
    FramedStreamSplitter m_split;
    bool m_untouched = true;
    QString m_uuid;
    std::optional<QDateTime> m_time;
    qint64 m_files = 0;
    qint64 m_skipped = 0;
    QSet<QString> m_seen;
    // Only when the courier announced them.
    std::optional<QSet<QString>> m_announced;
    bool m_anyLine = false;
};

} // namespace velto::afc
