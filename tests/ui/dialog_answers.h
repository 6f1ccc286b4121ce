#pragma once

// Answering a window's dialogs the way a user does: from inside the running event loop,
// while the coroutine that asked is suspended. Answering before the loop spins (and then
// spinning a local loop) hides faults where the answer never reaches the waiting code.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace velto::test {

// Once a visible `D` appears under `window`, calls `answer` with it (once), from a timer of
// the event loop. Gives up silently after `timeoutMs`; the waiting side then fails.
template <typename D>
void answerWhenShown(QWidget *window, std::function<void(D *)> answer, int timeoutMs = 10000)
{
    auto *timer = new QTimer(window);
    timer->setInterval(10);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, clock, answer, timeoutMs] {
        const auto stop = [timer] {
            timer->stop();
            timer->deleteLater();
        };
        for (D *dialog : window->findChildren<D *>()) {
            if (dialog->isVisible()) {
                stop();
                answer(dialog);
                return;
            }
        }
        if (clock->elapsed() > timeoutMs)
            stop();
    });
    timer->start();
}

namespace dialog_answers_detail {
template <typename T>
QCoro::Task<void> keepResult(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> result)
{
    *result = co_await std::move(task);
}
} // namespace dialog_answers_detail

// The task's value once it finishes within `timeoutMs` of a running event loop; nothing if
// it is still waiting then (a lost answer), so such a fault fails instead of hanging.
template <typename T> std::optional<T> resultWithin(QCoro::Task<T> &&task, int timeoutMs = 10000)
{
    auto result = std::make_shared<std::optional<T>>();
    auto waiter = dialog_answers_detail::keepResult(std::move(task), result);
    if (!QTest::qWaitFor([&] { return result->has_value(); }, timeoutMs)) {
        // A waiter still suspended is left to the loop; it only writes into `result`.
        new QCoro::Task<void>(std::move(waiter));
    }
    return *result;
}

} // namespace velto::test
