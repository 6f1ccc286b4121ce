#include "app/details/tile_network.h"

#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace velto::app {

QString tileUrlTemplate()
{
    const QString fromEnvironment = qEnvironmentVariable(kTileUrlEnvironmentVariable).trimmed();
    return fromEnvironment.isEmpty() ? QString::fromLatin1(kDefaultTileUrlTemplate)
                                     : fromEnvironment;
}

QString defaultTileCacheDir()
{
    // Per user: in the shared temporary folder another local user could make the folder
    // first, serve fake tiles from it and read from its entries which places were viewed.
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = appSupportFolder();
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("tile_cache"));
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
    // A folder that is not this user's private one (made by someone else, or a link to
    // somewhere else) is not used: tiles then come from the network only.
    if (!makePrivateFolder(cacheDir))
        return;
    m_cache = new QNetworkDiskCache(m_manager.get());
    m_cache->setCacheDirectory(cacheDir);
    m_cache->setMaximumCacheSize(cacheBytes);
    m_manager->setCache(m_cache);
}

TileNetwork::~TileNetwork() = default;

} // namespace velto::app
