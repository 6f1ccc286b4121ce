#include "transports/mtp/wpd_action_queue.h"

#include <qcoro/qcorosignal.h>

#include <algorithm>

namespace velto::mtp {

// One caller waiting for its turn. The turn is handed over through a queued call, so the
// caller resumes from the event loop and never inside the previous caller's clean-up.
class WpdActionQueue::Waiter : public QObject {
    Q_OBJECT
public:
    explicit Waiter(WpdActionQueue *queue)
        : m_queue(queue)
    {
    }
    ~Waiter() override
    {
        if (m_granted && !m_taken)
            m_queue->passTurnOn(); // given the turn but gone before using it
        else if (!m_granted)
            m_queue->forget(this);
    }

    void grant()
    {
        m_granted = true;
        QMetaObject::invokeMethod(this, &Waiter::granted, Qt::QueuedConnection);
    }
    void markTaken() { m_taken = true; }

signals:
    void granted();

private:
    WpdActionQueue *m_queue;
    bool m_granted = false;
    bool m_taken = false;
};

WpdQueueTurn &WpdQueueTurn::operator=(WpdQueueTurn &&other) noexcept
{
    if (this != &other) {
        release();
        m_queue = std::exchange(other.m_queue, nullptr);
    }
    return *this;
}

void WpdQueueTurn::release()
{
    if (auto *queue = std::exchange(m_queue, nullptr))
        queue->passTurnOn();
}

QCoro::Task<WpdQueueTurn> WpdActionQueue::waitForTurn()
{
    if (!m_busy && m_waiting.empty()) {
        m_busy = true;
        co_return WpdQueueTurn(this);
    }
    Waiter waiter(this);
    m_waiting.push_back(&waiter);
    co_await qCoro(&waiter, &Waiter::granted);
    waiter.markTaken();
    co_return WpdQueueTurn(this);
}

void WpdActionQueue::passTurnOn()
{
    if (m_waiting.empty()) {
        m_busy = false;
        return;
    }
    Waiter *next = m_waiting.front();
    m_waiting.pop_front();
    next->grant();
}

void WpdActionQueue::forget(Waiter *waiter)
{
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), waiter), m_waiting.end());
}

} // namespace velto::mtp

#include "wpd_action_queue.moc"
