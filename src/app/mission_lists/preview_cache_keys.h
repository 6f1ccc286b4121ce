#pragma once

// Names of the preview caches. Runtime keys (memory) carry the file's version so a changed
// file gets fresh entries; disk slots do not, so a changed file replaces its picture in
// place and the ".meta" beside it tells whether the picture is current.

#include "core/device.h"
#include "missions/mission.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace velto::app {

// Prefix of every local runtime key; part of the disk slot text too.
inline const QString kLocalPreviewKeyPrefix = QStringLiteral("bundle_bg_v4");

// The 64-bit FNV-1a hash of the text's UTF-8 bytes, read as a signed number, in lower-case
// hexadecimal ("-" and the magnitude for a negative one), padded with "0" in front (of the
// sign, too) to at least 16 characters. "" gives "-340d631b7bdddcdb".
QString stableCacheKey(const QString &text);

// "<whole seconds since 1970 UTC>:<size in bytes>".
QString localMissionVersion(const QDateTime &modified, qint64 size);

// "preview_cache_v1|app:<appVersion>", or "...|app:unknown" when the version is absent.
QString previewCacheNamespace(const std::optional<QString> &appVersion);

// True when the version is present and not blank: previews wait for it.
bool isResolvedAppVersion(const std::optional<QString> &appVersion);

// "bundle_bg_v4|<path>|<version>"; an empty version reads "0".
QString localPreviewRuntimeKey(const QString &path, const QString &version);
// The start every runtime key of `path` shares.
QString localPreviewRuntimeKeyPrefix(const QString &path);
// stableCacheKey(namespace + "|bundle_bg_v4|" + path).
QString localPreviewDiskSlot(const QString &cacheNamespace, const QString &path);

// namespace + "|" + device id + ":".
QString devicePreviewCachePrefix(const QString &cacheNamespace, const Device &device);
// The prefix and the mission's previewPath, or its kmzPath when it has none.
QString deviceMissionPreviewCacheBaseKey(const QString &cacheNamespace, const Device &device,
                                         const Mission &mission);
// The base key, "|" and modifiedAt in milliseconds since 1970.
QString deviceMissionPreviewCacheKey(const QString &cacheNamespace, const Device &device,
                                     const Mission &mission);
// "<folder>/<stableCacheKey(full key)>.bin".
QString devicePreviewDiskFile(const QString &folder, const QString &fullKey);

} // namespace velto::app
