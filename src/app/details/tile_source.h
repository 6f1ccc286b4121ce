#pragma once

// Fetches 256-pixel map tiles for one map view: only the tiles it is asked for (the view
// and one ring around it), nearest first, a few at a time, through the shared disk cache
// (which honours the service's cache headers). Failed, missing or undecodable tiles are
// simply absent: the map shows its background there. GUI thread only.

#include "core/geo/web_mercator.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class QNetworkReply;

namespace velto::app {

class TileNetwork;

struct TileSourceOptions {
    QString urlTemplate;    // empty: tileUrlTemplate()
    QString cacheDir;       // empty: defaultTileCacheDir()
    qint64 cacheBytes = 0;  // 0: kTileCacheBytes
    int maxConnections = 2; // the tile usage policy's limit
    int memoryTiles = 160;  // decoded tiles kept for repaints (about 40 MB)
    int transferTimeoutMs = 20000;
};

class TileSource : public QObject {
    Q_OBJECT
public:
    explicit TileSource(TileSourceOptions options = {}, QObject *parent = nullptr);
    ~TileSource() override;

    // The tiles wanted now, most important first. Waiting requests no longer in the list
    // are dropped; requests already under way finish (their tiles are kept).
    void request(const std::vector<geo::TileKey> &tiles);

    // A decoded tile from memory, or a null image.
    QImage tile(const geo::TileKey &key) const;

    QString urlFor(const geo::TileKey &key) const;
    int requestsStarted() const { return m_started; }
    int inFlight() const { return static_cast<int>(m_running.size()); }

signals:
    void tileLoaded(velto::geo::TileKey key);

private:
    void startNext();
    void finish(QNetworkReply *reply, geo::TileKey key);

    TileSourceOptions m_options;
    std::shared_ptr<TileNetwork> m_network;
    mutable QCache<quint64, QImage> m_images;
    std::deque<geo::TileKey> m_queue;
    QHash<quint64, QPointer<QNetworkReply>> m_running;
    QSet<quint64> m_failed;
    int m_started = 0;
};

quint64 tileId(const geo::TileKey &key);

} // namespace velto::app
