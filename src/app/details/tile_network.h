#pragma once

// The one network access point and disk cache all map tiles of a run go through, so a
// second details dialog finds the tiles the first one loaded (and a later run those of
// earlier runs, within the cache's size).

#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkDiskCache;

namespace velto::app {

inline constexpr char kDefaultTileUrlTemplate[] = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
inline constexpr char kTileUrlEnvironmentVariable[] = "VELTOLINK_TILE_URL";
inline constexpr qint64 kTileCacheBytes = 314572800; // 300 MiB
// A tile answer larger than this is abandoned (real tiles are tens of kilobytes).
inline constexpr qint64 kMaxTileBytes = qint64{1024} * 1024;

// The tile address template: VELTOLINK_TILE_URL when set, else the OpenStreetMap service.
QString tileUrlTemplate();
// "tile_cache" in the user's own cache folder (~/.cache/... on Linux), else in the
// application-support folder; empty when there is neither.
QString defaultTileCacheDir();
// Names the application and its version, as the tile service's usage policy asks.
QByteArray tileUserAgent();

class TileNetwork {
public:
    // The network of the run for that cache folder, made on first use and kept while a
    // tile source holds it (GUI thread only).
    static std::shared_ptr<TileNetwork> shared(const QString &cacheDir, qint64 cacheBytes);
    ~TileNetwork();

    QNetworkAccessManager &manager() { return *m_manager; }
    // Null when the cache folder could not be made this user's private folder.
    QNetworkDiskCache *cache() { return m_cache; }
    QString cacheDir() const { return m_cacheDir; }

private:
    TileNetwork(const QString &cacheDir, qint64 cacheBytes);

    QString m_cacheDir;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkDiskCache *m_cache = nullptr; // owned by m_manager
};

} // namespace velto::app
