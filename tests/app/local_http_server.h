#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <functional>
#include <utility>

class QTcpSocket;

namespace velto::test {

// A small HTTP/1.1 server on 127.0.0.1 for the app's web exchanges: records every request
// and answers through a handler, including the awkward answers (silence, no length,
// fewer bytes than announced, redirect loops).
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray query;
        // Header names lower-cased.
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        bool sendContentLength = true;
        // >= 0: announce this length instead of the body's, then close after the body.
        qint64 announcedLength = -1;
        // Accept the request but never answer.
        bool silent = false;
        // Send the head at once and then nothing more.
        bool stallAfterHead = false;
    };
    using Handler = std::function<Response(const Request &)>;

    LocalHttpServer();

    QByteArray baseUrl() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    QList<Request> requests;
    // Connections the client closed on its own.
    int clientClosedConnections = 0;

signals:
    void requestReceived();

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer m_server;
    Handler m_handler;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace velto::test
