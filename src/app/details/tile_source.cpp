#include "app/details/tile_source.h"

#include "app/details/tile_network.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace velto::app {

quint64 tileId(const geo::TileKey &key)
{
    return (quint64(quint8(key.z)) << 56) | (quint64(quint32(key.x) & 0xFFFFFFF) << 28) |
           (quint64(quint32(key.y) & 0xFFFFFFF));
}

TileSource::TileSource(TileSourceOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (m_options.urlTemplate.isEmpty())
        m_options.urlTemplate = tileUrlTemplate();
    if (m_options.cacheDir.isEmpty())
        m_options.cacheDir = defaultTileCacheDir();
    if (m_options.cacheBytes <= 0)
        m_options.cacheBytes = kTileCacheBytes;
    m_options.maxConnections = std::max(1, m_options.maxConnections);
    m_network = TileNetwork::shared(m_options.cacheDir, m_options.cacheBytes);
    m_images.setMaxCost(std::max(1, m_options.memoryTiles));
}

TileSource::~TileSource()
{
    // Replies still running belong to the shared manager: stop them so none finishes into
    // a source that is gone.
    for (const QPointer<QNetworkReply> &reply : std::as_const(m_running)) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

QString TileSource::urlFor(const geo::TileKey &key) const
{
    QString url = m_options.urlTemplate;
    url.replace(QLatin1String("{z}"), QString::number(key.z));
    url.replace(QLatin1String("{x}"), QString::number(key.x));
    url.replace(QLatin1String("{y}"), QString::number(key.y));
    return url;
}

QImage TileSource::tile(const geo::TileKey &key) const
{
    const QImage *image = m_images.object(tileId(key));
    return image ? *image : QImage();
}

void TileSource::request(const std::vector<geo::TileKey> &tiles)
{
    m_queue.clear();
    for (const geo::TileKey &key : tiles) {
        const quint64 id = tileId(key);
        if (m_images.contains(id) || m_running.contains(id) || m_failed.contains(id))
            continue;
        m_queue.push_back(key);
    }
    startNext();
}

void TileSource::startNext()
{
    while (!m_queue.empty() && static_cast<int>(m_running.size()) < m_options.maxConnections) {
        const geo::TileKey key = m_queue.front();
        m_queue.pop_front();
        QNetworkRequest request{QUrl(urlFor(key))};
        request.setHeader(QNetworkRequest::UserAgentHeader, tileUserAgent());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferNetwork);
        request.setTransferTimeout(m_options.transferTimeoutMs);
        QNetworkReply *reply = m_network->manager().get(request);
        ++m_started;
        m_running.insert(tileId(key), reply);
        // A tile is some kilobytes; the time-out only covers silence, so an endless answer
        // is cut here instead of filling the memory.
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > kMaxTileBytes)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, key] { finish(reply, key); });
    }
}

void TileSource::finish(QNetworkReply *reply, geo::TileKey key)
{
    reply->deleteLater();
    m_running.remove(tileId(key));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QImage image;
    if (reply->error() == QNetworkReply::NoError && (status == 0 || status == 200))
        image = QImage::fromData(reply->readAll());
    if (image.isNull()) {
        // Garbage served with a success status must not stay in the cache for later runs.
        if (QNetworkDiskCache *cache = m_network->cache())
            cache->remove(reply->url());
        m_failed.insert(tileId(key));
    } else {
        m_images.insert(tileId(key), new QImage(image.convertToFormat(QImage::Format_RGB32)));
        emit tileLoaded(key);
    }
    startNext();
}

} // namespace velto::app
