#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <deque>

namespace velto::mtp {

class WpdActionQueue;

// The right to run one action. Ends (and lets the next caller in) when destroyed or
// released, whatever happened meanwhile, so a failed run never blocks later runs.
class WpdQueueTurn {
public:
    WpdQueueTurn() = default;
    explicit WpdQueueTurn(WpdActionQueue *queue)
        : m_queue(queue)
    {
    }
    WpdQueueTurn(WpdQueueTurn &&other) noexcept
        : m_queue(std::exchange(other.m_queue, nullptr))
    {
    }
    WpdQueueTurn &operator=(WpdQueueTurn &&other) noexcept;
    WpdQueueTurn(const WpdQueueTurn &) = delete;
    WpdQueueTurn &operator=(const WpdQueueTurn &) = delete;
    ~WpdQueueTurn() { release(); }

    void release();

private:
    WpdActionQueue *m_queue = nullptr;
};

// Strict order for WPD action runs: each caller gets its turn only when every caller that
// asked before it has finished, in the order they asked. PowerShell runs against the
// Windows Shell's portable-device namespace misbehave when they overlap, so every screen
// and device of the application shares one queue (in its WpdSession).
// Lives on the main thread's event loop.
class WpdActionQueue : public QObject {
    Q_OBJECT
public:
    // Completes once it is this caller's turn. Abandoning the wait (destroying the awaiting
    // coroutine) gives the place up without stalling those behind it.
    QCoro::Task<WpdQueueTurn> waitForTurn();

private:
    class Waiter;
    friend class WpdQueueTurn;

    void passTurnOn();
    void forget(Waiter *waiter);

    bool m_busy = false;
    std::deque<Waiter *> m_waiting;
};

} // namespace velto::mtp
