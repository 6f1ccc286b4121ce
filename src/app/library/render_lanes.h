#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFuture>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto::app {

// Two serialised lanes for preview renders: jobs are dealt to lane 0, 1, 0, 1 ... in the
// order requested, whatever the load, and each lane runs one job at a time in order. At
// most two renders therefore run at once. GUI thread only.
class RenderLanes {
public:
    using Result = std::optional<QByteArray>;
    // Starts the work (usually on a worker thread) and gives its future.
    using Job = std::function<QFuture<Result>()>;
    // Receives "[PREVIEW] render queue wait <ms>ms (worker=<lane>)".
    using Log = std::function<void(const QString &)>;

    explicit RenderLanes(Log log);

    // Waits for the lane's earlier jobs, then runs the job; its error reaches the caller,
    // and the lane carries on with the next job either way.
    QCoro::Task<Result> run(Job job);

    // The lane the next job goes to.
    int nextLane() const { return m_nextLane; }

private:
    Log m_log;
    QFuture<void> m_tails[2];
    int m_nextLane = 0;
};

} // namespace velto::app
