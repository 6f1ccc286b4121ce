#include "app/library/render_lanes.h"

#include <QPromise>

#include <qcoro/qcorofuture.h>

#include <memory>

namespace velto::app {

RenderLanes::RenderLanes(Log log)
    : m_log(std::move(log))
{
    m_tails[0] = QtFuture::makeReadyFuture();
    m_tails[1] = QtFuture::makeReadyFuture();
}

QCoro::Task<RenderLanes::Result> RenderLanes::run(Job job)
{
    const int lane = m_nextLane % 2;
    m_nextLane = (m_nextLane + 1) % 2;
    QElapsedTimer requested;
    requested.start();

    // The lane's new tail ends when this job ends; a destroyed promise (this frame torn
    // down) finishes it as cancelled, so the lane never stalls.
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<void> previous = m_tails[lane];
    m_tails[lane] = done->future();
    Log log = m_log;

    co_await previous;
    log(QStringLiteral("[PREVIEW] render queue wait %1ms (worker=%2)")
            .arg(requested.elapsed())
            .arg(lane));
    try {
        QFuture<Result> work = job();
        Result result = co_await work;
        done->finish();
        co_return result;
    } catch (...) {
        done->finish();
        throw;
    }
}

} // namespace velto::app
