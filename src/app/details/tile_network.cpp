#include "app/details/tile_network.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>

namespace velto::app {

QString tileUrlTemplate()
{
    const QString fromEnvironment = qEnvironmentVariable(kTileUrlEnvironmentVariable).trimmed();
    return fromEnvironment.isEmpty() ? QString::fromLatin1(kDefaultTileUrlTemplate)
                                     : fromEnvironment;
}

QString defaultTileCacheDir()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("veltolink_tile_cache"));
}

QByteArray tileUserAgent()
{
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral("dev");
    return QStringLiteral("VeltoLink/%1 (desktop DJI mission manager)").arg(version).toUtf8();
}

std::shared_ptr<TileNetwork> TileNetwork::shared(const QString &cacheDir, qint64 cacheBytes)
{
    static QHash<QString, std::weak_ptr<TileNetwork>> networks;
    const QString key = QDir::cleanPath(cacheDir);
    if (std::shared_ptr<TileNetwork> existing = networks.value(key).lock())
        return existing;
    std::shared_ptr<TileNetwork> made(new TileNetwork(key, cacheBytes));
    networks.insert(key, made);
    return made;
}

TileNetwork::TileNetwork(const QString &cacheDir, qint64 cacheBytes)
    : m_cacheDir(cacheDir)
    , m_manager(std::make_unique<QNetworkAccessManager>())
{
    QDir().mkpath(cacheDir);
    m_cache = new QNetworkDiskCache(m_manager.get());
    m_cache->setCacheDirectory(cacheDir);
    m_cache->setMaximumCacheSize(cacheBytes);
    m_manager->setCache(m_cache);
}

TileNetwork::~TileNetwork() = default;

} // namespace velto::app
