#pragma once

#include <QByteArray>
#include <QNetworkRequest>

#include <qcoro/qcorotask.h>

#include <chrono>

class QNetworkAccessManager;

namespace velto::app {

// Limits of one HTTP exchange, each for one phase: reaching the server and handing it the
// request, then waiting for the response head, then reading the body.
struct HttpTimeouts {
    std::chrono::milliseconds connect{900};
    std::chrono::milliseconds response{1200};
    std::chrono::milliseconds body{1200};
};

struct HttpAnswer {
    // Finished without a network error, a time-out or an oversized body. An HTTP error
    // status still counts as completed: look at `status`.
    bool completed = false;
    bool timedOut = false;
    bool tooLarge = false;
    int status = 0;
    QByteArray body;

    bool isSuccess() const { return completed && status >= 200 && status <= 299; }
};

// One request through `manager`, asynchronously. A phase that overruns its limit aborts
// the request; a body longer than `maxBodyBytes` is abandoned (nothing more is read).
// Never throws.
QCoro::Task<HttpAnswer> runHttpExchange(QNetworkAccessManager *manager, QNetworkRequest request,
                                        QByteArray verb, QByteArray payload, HttpTimeouts timeouts,
                                        qint64 maxBodyBytes);

} // namespace velto::app
