#include "app/service/http_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace velto::app {

namespace {

// Watches one reply: moves the deadline from phase to phase, collects the body up to the
// cap and aborts the reply when either limit is passed. Lives as the reply's child.
class ExchangeWatch : public QObject {
public:
    ExchangeWatch(QNetworkReply *reply, HttpTimeouts timeouts, qint64 maxBodyBytes)
        : QObject(reply)
        , m_reply(reply)
        , m_timeouts(timeouts)
        , m_maxBodyBytes(maxBodyBytes)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            timedOut = true;
            m_reply->abort();
        });
        connect(reply, &QNetworkReply::requestSent, this,
                [this] { m_timer.start(m_timeouts.response); });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            if (!m_headReceived) {
                m_headReceived = true;
                m_timer.start(m_timeouts.body);
            }
        });
        connect(reply, &QNetworkReply::readyRead, this, [this] { collect(); });
        connect(reply, &QNetworkReply::finished, this, [this] {
            m_timer.stop();
            if (!timedOut && !tooLarge)
                collect();
        });
        m_timer.start(m_timeouts.connect);
    }

    QByteArray body;
    bool timedOut = false;
    bool tooLarge = false;

private:
    void collect()
    {
        if (tooLarge)
            return;
        body += m_reply->readAll();
        if (body.size() > m_maxBodyBytes) {
            tooLarge = true;
            body.clear();
            m_reply->abort();
        }
    }

    QNetworkReply *m_reply;
    HttpTimeouts m_timeouts;
    qint64 m_maxBodyBytes;
    QTimer m_timer;
    bool m_headReceived = false;
};

bool isTransportFailure(QNetworkReply::NetworkError error)
{
    // Content and server errors (2xx and 4xx codes of the enumeration) still delivered an
    // HTTP answer; connection, proxy and protocol failures did not.
    const int code = static_cast<int>(error);
    return error != QNetworkReply::NoError && !(code >= 201 && code <= 299) &&
           !(code >= 401 && code <= 499);
}

} // namespace

QCoro::Task<HttpAnswer> runHttpExchange(QNetworkAccessManager *manager, QNetworkRequest request,
                                        QByteArray verb, QByteArray payload, HttpTimeouts timeouts,
                                        qint64 maxBodyBytes)
{
    std::unique_ptr<QNetworkReply> reply(manager->sendCustomRequest(request, verb, payload));
    auto *watch = new ExchangeWatch(reply.get(), timeouts, maxBodyBytes);
    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();

    HttpAnswer answer;
    answer.timedOut = watch->timedOut;
    answer.tooLarge = watch->tooLarge;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.completed = !answer.timedOut && !answer.tooLarge && answer.status > 0 &&
                       !isTransportFailure(reply->error());
    if (answer.completed)
        answer.body = watch->body;
    co_return answer;
}

} // namespace velto::app
