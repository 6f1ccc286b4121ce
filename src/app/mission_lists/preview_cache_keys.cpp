#include "app/mission_lists/preview_cache_keys.h"

namespace velto::app {

QString stableCacheKey(const QString &text)
{
    constexpr quint64 kOffsetBasis = 0xcbf29ce484222325ULL;
    constexpr quint64 kPrime = 0x100000001b3ULL;
    quint64 hash = kOffsetBasis;
    const QByteArray bytes = text.toUtf8();
    for (const char byte : bytes) {
        hash ^= static_cast<quint8>(byte);
        hash *= kPrime;
    }
    const auto value = static_cast<qint64>(hash);
    // The magnitude of the most negative value does not fit a qint64; take it unsigned.
    const quint64 magnitude = value < 0 ? (~hash + 1) : hash;
    QString digits = QString::number(magnitude, 16);
    if (value < 0)
        digits.prepend(QLatin1Char('-'));
    return digits.rightJustified(16, QLatin1Char('0'));
}

QString localMissionVersion(const QDateTime &modified, qint64 size)
{
    return QString::number(modified.toSecsSinceEpoch()) + QLatin1Char(':') + QString::number(size);
}

QString previewCacheNamespace(const std::optional<QString> &appVersion)
{
    return QStringLiteral("preview_cache_v1|app:") + appVersion.value_or(QStringLiteral("unknown"));
}

bool isResolvedAppVersion(const std::optional<QString> &appVersion)
{
    return appVersion && !appVersion->trimmed().isEmpty();
}

QString localPreviewRuntimeKey(const QString &path, const QString &version)
{
    return localPreviewRuntimeKeyPrefix(path) + (version.isEmpty() ? QStringLiteral("0") : version);
}

QString localPreviewRuntimeKeyPrefix(const QString &path)
{
    return kLocalPreviewKeyPrefix + QLatin1Char('|') + path + QLatin1Char('|');
}

QString localPreviewDiskSlot(const QString &cacheNamespace, const QString &path)
{
    return stableCacheKey(cacheNamespace + QLatin1Char('|') + kLocalPreviewKeyPrefix +
                          QLatin1Char('|') + path);
}

QString devicePreviewCachePrefix(const QString &cacheNamespace, const Device &device)
{
    return cacheNamespace + QLatin1Char('|') + device.id + QLatin1Char(':');
}

QString deviceMissionPreviewCacheBaseKey(const QString &cacheNamespace, const Device &device,
                                         const Mission &mission)
{
    return devicePreviewCachePrefix(cacheNamespace, device) +
           mission.previewPath.value_or(mission.kmzPath);
}

QString deviceMissionPreviewCacheKey(const QString &cacheNamespace, const Device &device,
                                     const Mission &mission)
{
    return deviceMissionPreviewCacheBaseKey(cacheNamespace, device, mission) + QLatin1Char('|') +
           QString::number(mission.modifiedAt.toMSecsSinceEpoch());
}

QString devicePreviewDiskFile(const QString &folder, const QString &fullKey)
{
    return folder + QLatin1Char('/') + stableCacheKey(fullKey) + QStringLiteral(".bin");
}

} // namespace velto::app
