#pragma once

// A tile server on 127.0.0.1 that speaks enough HTTP/1.1 for QNetworkAccessManager
// (keep-alive, several requests per connection): generated 256-pixel PNG tiles under
// "/{z}/{x}/{y}.png", cacheable for a day, or errors, garbage or slow answers on demand.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>

namespace velto::test {

class LocalTileServer : public QObject {
    Q_OBJECT
public:
    // endless: a success whose body never ends (a few bytes at a time, as fast as the
    // client takes them).
    enum class Mode { tiles, serverError, garbage, slow, endless };

    LocalTileServer();
    ~LocalTileServer() override;
    // "http://127.0.0.1:<port>/{z}/{x}/{y}.png"
    QString urlTemplate() const;
    void setMode(Mode mode) { m_mode = mode; }
    void setSlowDelayMs(int ms) { m_slowMs = ms; }

    struct Request {
        QString path;
        QByteArray userAgent;
    };
    QList<Request> requests() const { return m_requests; }
    QStringList paths() const;
    int openConnectionsHighWater() const { return m_maxConcurrent; }
    // Body bytes written by endless answers so far.
    qint64 endlessBytesSent() const { return m_endlessBytes; }

    // The generated picture of one tile (a map-like tint with a grid and its address).
    static QByteArray tilePng(int z, int x, int y);

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &path);
    void answerEndlessly(QTcpSocket *socket);

    QTcpServer m_server;
    Mode m_mode = Mode::tiles;
    int m_slowMs = 1500;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_pending = 0;
    int m_maxConcurrent = 0;
    qint64 m_endlessBytes = 0;
};

} // namespace velto::test
