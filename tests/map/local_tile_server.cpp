/*
 * Listens on a loopback port, cuts each connection's byte stream into requests, logs them and
 * answers as the current mode says. Bytes are collected per socket until a header block is
 * complete; then the path goes on to be answered, at once or after the slow delay. The mode is
 * read again when the answer is written. All of it is driven by signals and timers, so a test must
 * let the event loop run for requests to be served.
 */
#include "local_tile_server.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace velto::test {

LocalTileServer::LocalTileServer()
{
    // Port 0 lets the system pick a free port, which urlTemplate reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several waiting clients, so the queue is emptied
        // each time.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                // Deleted later because the socket is still emitting this signal. Its buffer is
                // removed first, or a new socket at the same address could inherit old bytes.
                socket->deleteLater();
            });
        }
    });
}

LocalTileServer::~LocalTileServer()
{
    // The sockets go with the server, after this object's members: no more calls back.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        socket->disconnect(this);
}

QString LocalTileServer::urlTemplate() const
{
    return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(m_server.serverPort());
}

QStringList LocalTileServer::paths() const
{
    QStringList out;
    for (const Request &r : m_requests)
        out << r.path;
    return out;
}

void LocalTileServer::serve(QTcpSocket *socket)
{
    // A request may arrive in pieces, or several at once: complete ones are taken out by the loop
    // and an unfinished tail stays here for the next readyRead.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    while (true) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        const QList<QByteArray> lines = head.split('\n');
        // For "GET /12/3/4.png HTTP/1.1" element 1 is the path. value() gives an empty entry when
        // a malformed line has too few parts, where indexing would run out of range.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        Request request{QString::fromLatin1(first.value(1)), {}};
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
        }
        m_requests << request;
        // Counts requests waiting for their answer; answer() takes it down again. Immediate
        // answers do so before the next request is read, so only delayed ones can raise the peak
        // above 1.
        ++m_pending;
        m_maxConcurrent = std::max(m_maxConcurrent, m_pending);
        if (m_mode == Mode::slow) {
            // The socket may be deleted during the delay, so the timer holds a QPointer that turns
            // null, and its own copy of the path because request ends with this pass of the loop.
            QTimer::singleShot(m_slowMs, this,
                               [this, socket = QPointer(socket), path = request.path] {
                                   if (socket)
                                       answer(socket, path);
                               });
        } else {
            answer(socket, request.path);
        }
    }
}

void LocalTileServer::answerEndlessly(QTcpSocket *socket)
{
    // Without a Content-Length the body lasts until the connection closes, so the client cannot
    // tell in advance that it never ends.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                  "Connection: close\r\n\r\n");
    const QByteArray chunk(64 * 1024, 'x');
    // More whenever the client has taken what was written, until it goes away.
    const auto more = [this, socket, chunk] {
        // A new chunk waits until the write queue is empty, so a slow client leaves at most one 64
        // KiB chunk queued. The guard also holds back the first chunk while the header is unsent.
        if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 0)
            return;
        socket->write(chunk);
        m_endlessBytes += chunk.size();
    };
    connect(socket, &QTcpSocket::bytesWritten, this, more);
    more();
}

void LocalTileServer::answer(QTcpSocket *socket, const QString &path)
{
    --m_pending;
    if (m_mode == Mode::endless) {
        answerEndlessly(socket);
        return;
    }
    QByteArray status = "200 OK";
    QByteArray type = "image/png";
    QByteArray body;
    static const QRegularExpression tilePath(QStringLiteral("^/(\\d+)/(\\d+)/(\\d+)\\.png$"));
    const QRegularExpressionMatch match = tilePath.match(path);
    // A path that is no tile address gets the error in the other modes too, except endless, which
    // has returned above.
    if (m_mode == Mode::serverError || !match.hasMatch()) {
        status = "500 Internal Server Error";
        type = "text/plain";
        body = "broken";
    } else if (m_mode == Mode::garbage) {
        body = "<html>this is not a picture</html>";
    } else {
        body = tilePng(match.captured(1).toInt(), match.captured(2).toInt(),
                       match.captured(3).toInt());
    }
    // The connection stays open, so the length tells the client where this body ends and the next
    // answer begins.
    QByteArray response = "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                          "\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\nCache-Control: public, max-age=86400"
                          "\r\nLast-Modified: Mon, 07 Dec 2026 10:00:00 GMT"
                          "\r\nConnection: keep-alive\r\n\r\n" +
                          body;
    socket->write(response);
}

QByteArray LocalTileServer::tilePng(int z, int x, int y)
{
    QImage image(256, 256, QImage::Format_RGB32);
    // Alternating soft tints like land use, with thin "roads" on the tile grid.
    const bool odd = (x + y) % 2;
    image.fill(odd ? QColor(236, 232, 220) : QColor(222, 236, 214));
    QPainter p(&image);
    p.setPen(QPen(QColor(255, 255, 255), 6));
    p.drawLine(0, 128, 256, 128);
    p.drawLine(128, 0, 128, 256);
    p.setPen(QPen(QColor(190, 190, 190), 1));
    // With a one-pixel pen, a width of 255 covers pixels 0 to 255; 256 would put the right and
    // bottom lines outside the image.
    p.drawRect(0, 0, 255, 255);
    p.setPen(QColor(140, 140, 140));
    p.drawText(QRect(0, 0, 256, 40), Qt::AlignCenter,
               QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y));
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace velto::test
