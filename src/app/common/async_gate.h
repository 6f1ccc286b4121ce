#pragma once

#include <QFuture>
#include <QPromise>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <deque>
#include <memory>

namespace velto::app {

// Lets at most `limit` coroutines through at a time, in the order they asked; the others
// wait on the event loop. A holder's pass lets the next one in when it is destroyed.
// GUI thread only.
class AsyncGate {
    struct State {
        int limit = 1;
        int inside = 0;
        std::deque<std::shared_ptr<QPromise<void>>> waiting;
    };

public:
    class Pass {
    public:
        Pass() = default;
        explicit Pass(std::shared_ptr<State> state)
            : m_state(std::move(state))
        {
        }
        Pass(Pass &&other) noexcept
            : m_state(std::move(other.m_state))
        {
        }
        Pass &operator=(Pass &&other) noexcept
        {
            if (this != &other) {
                release();
                m_state = std::move(other.m_state);
            }
            return *this;
        }
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;
        ~Pass() { release(); }

        void release()
        {
            if (!m_state)
                return;
            const std::shared_ptr<State> state = std::move(m_state);
            m_state.reset();
            if (state->waiting.empty()) {
                --state->inside;
                return;
            }
            // The place goes straight to the first waiter: `inside` stays as it is.
            const std::shared_ptr<QPromise<void>> next = state->waiting.front();
            state->waiting.pop_front();
            next->finish();
        }

    private:
        std::shared_ptr<State> m_state;
    };

    explicit AsyncGate(int limit)
        : m_state(std::make_shared<State>())
    {
        m_state->limit = limit < 1 ? 1 : limit;
    }

    QCoro::Task<Pass> enter()
    {
        const std::shared_ptr<State> state = m_state;
        if (state->inside < state->limit) {
            ++state->inside;
            co_return Pass(state);
        }
        auto turn = std::make_shared<QPromise<void>>();
        turn->start();
        state->waiting.push_back(turn);
        QFuture<void> ready = turn->future();
        co_await ready;
        co_return Pass(state);
    }

    int inside() const { return m_state->inside; }
    int waiting() const { return int(m_state->waiting.size()); }

private:
    std::shared_ptr<State> m_state;
};

} // namespace velto::app
