#pragma once

#include <QObject>

#include <memory>

namespace velto {

// Asks running work to stop: a Ctrl+C in the command-line tool, the window's cancel. Work
// that can be stopped takes a shared_ptr to a token and checks it between steps;
// runProcess() ends the program it runs (terminate, grace period, kill) when the token
// fires. A token fires once and stays fired. Lives on the GUI thread.
class CancellationToken : public QObject {
    Q_OBJECT
public:
    static std::shared_ptr<CancellationToken> create()
    {
        return std::make_shared<CancellationToken>();
    }

    bool isCancelled() const { return m_cancelled; }
    // Idempotent; emits cancelled() the first time only.
    void cancel()
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        emit cancelled();
    }

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

using CancellationTokenPtr = std::shared_ptr<CancellationToken>;

inline bool isCancelled(const CancellationTokenPtr &token)
{
    return token && token->isCancelled();
}

} // namespace velto
