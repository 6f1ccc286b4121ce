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
    enum class Mode { tiles, serverError, garbage, slow };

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

    // The generated picture of one tile (a map-like tint with a grid and its address).
    static QByteArray tilePng(int z, int x, int y);

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &path);

    QTcpServer m_server;
    Mode m_mode = Mode::tiles;
    int m_slowMs = 1500;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_pending = 0;
    int m_maxConcurrent = 0;
};

} // namespace velto::test
