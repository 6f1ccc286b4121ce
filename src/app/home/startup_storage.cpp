#include "app/home/startup_storage.h"

#include "core/kmz/kmz_waypoint_parser.h"
#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace velto::app {

namespace {

// The saved folder path is one line; a bigger file is not ours.
constexpr qint64 kMaxPathFileBytes = qint64{64} * 1024;

QString systemLocation(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

// Creates both folders with their parents; the error text on failure.
std::optional<QString> createFolders(const PreviewCacheFolders &folders)
{
    for (const QString &path : {folders.local, folders.device}) {
        if (!QDir().mkpath(path) || !QFileInfo(path).isDir())
            return QStringLiteral("cannot create folder ") + path;
    }
    return std::nullopt;
}

void writeFlushed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.flush();
    }
}

QString existingFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

} // namespace

StartupEnvironment StartupEnvironment::system()
{
    StartupEnvironment env;
    env.appSupportFolder = &velto::appSupportFolder;
    env.tempFolder = &QDir::tempPath;
    env.environmentVariable = [](const QString &name) {
        return QProcessEnvironment::systemEnvironment().value(name);
    };
    env.downloadsFolder = [] {
        return systemLocation(QStandardPaths::DownloadLocation);
    };
    env.documentsFolder = [] {
        return systemLocation(QStandardPaths::DocumentsLocation);
    };
    env.generatedBackground = &KmzWaypointParser::getOrCreateBackgroundPng;
    return env;
}

std::optional<PreviewCacheFolders> preparePreviewCacheFolders(const StartupEnvironment &env,
                                                              const StartupLog &log)
{
    const QString base = env.appSupportFolder ? env.appSupportFolder() : QString();
    if (!base.isEmpty()) {
        const PreviewCacheFolders folders{base + QStringLiteral("/preview_cache_local_kmz"),
                                          base + QStringLiteral("/preview_cache_device_mission")};
        if (const auto error = createFolders(folders); !error) {
            log(QStringLiteral("[PREVIEW] cache dirs ready: local=%1 device=%2")
                    .arg(folders.local, folders.device));
            return folders;
        } else {
            log(QStringLiteral("[PREVIEW] cache dir init failed on app support path: ") + *error);
        }
    }
    const QString root =
        joinNativePath({env.tempFolder(), QStringLiteral("veltolink_preview_cache")});
    const PreviewCacheFolders fallback{
        joinNativePath({root, QStringLiteral("preview_cache_local_kmz")}),
        joinNativePath({root, QStringLiteral("preview_cache_device_mission")})};
    if (const auto error = createFolders(fallback)) {
        log(QStringLiteral("[PREVIEW] fallback cache dir init failed: ") + *error);
        return std::nullopt;
    }
    log(QStringLiteral("[PREVIEW] fallback cache dirs ready: local=%1 device=%2")
            .arg(fallback.local, fallback.device));
    return fallback;
}

std::optional<QByteArray> preparePreviewBackground(const QString &cacheFolder,
                                                   const StartupEnvironment &env,
                                                   const StartupLog &log)
{
    try {
        const QString diskCopy =
            cacheFolder.isEmpty()
                ? QString()
                : cacheFolder + QLatin1Char('/') + QLatin1String(kPreviewBackgroundCopyName);
        QFile bundled(env.bundledBackgroundPath);
        if (bundled.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = bundled.readAll();
            if (!bytes.isEmpty()) {
                log(QStringLiteral("[PREVIEW_BG] loaded bundle asset "
                                   "asset/branding/veltoLinkSfondoPreview.jpg (%1B)")
                        .arg(bytes.size()));
                if (!diskCopy.isEmpty())
                    writeFlushed(diskCopy, bytes);
                return bytes;
            }
        }
        log(QStringLiteral(
            "[PREVIEW_BG] bundle asset unavailable, trying cached/generated fallback."));
        if (!diskCopy.isEmpty()) {
            QFile cached(diskCopy);
            if (cached.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = cached.readAll();
                if (!bytes.isEmpty()) {
                    log(QStringLiteral("[PREVIEW_BG] loaded cached fallback background (%1B)")
                            .arg(bytes.size()));
                    return bytes;
                }
            }
        }
        const QByteArray generated =
            env.generatedBackground ? env.generatedBackground() : QByteArray();
        if (generated.isEmpty()) {
            log(QStringLiteral("[PREVIEW_BG] failed to build fallback background."));
            return std::nullopt;
        }
        log(QStringLiteral("[PREVIEW_BG] generated legacy fallback background (%1B)")
                .arg(generated.size()));
        if (!diskCopy.isEmpty())
            writeFlushed(diskCopy, generated);
        return generated;
    } catch (const std::exception &error) {
        log(QStringLiteral("[PREVIEW_BG] error while preparing background: ") +
            QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

QString chooseLocalMissionsFolder(const std::optional<QString> &savedPathFile,
                                  const StartupEnvironment &env, const StartupLog &log)
{
    if (savedPathFile) {
        QFile file(*savedPathFile);
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)) {
            QString saved = QString::fromUtf8(file.read(kMaxPathFileBytes)).trimmed();
            if (!saved.isEmpty()) {
                if (QFileInfo(saved).isDir()) {
                    log(QStringLiteral("Using saved local missions folder: ") + saved);
                    return saved;
                }
                log(QStringLiteral("Saved local folder does not exist anymore: ") + saved);
            }
        }
    }
    const QString home = env.environmentVariable(QStringLiteral("HOME")).trimmed();
    if (!home.isEmpty()) {
        if (QString downloads = existingFolder(home + QStringLiteral("/Downloads"));
            !downloads.isEmpty())
            return downloads;
    }
    // The platform may name a folder that was never created; only an existing one is used.
    QString platformDownloads = env.downloadsFolder();
    if (!existingFolder(platformDownloads).isEmpty())
        return platformDownloads;
    log(QStringLiteral("Downloads directory unavailable: ") +
        (platformDownloads.isEmpty() ? QStringLiteral("no downloads location on this platform")
                                     : platformDownloads + QStringLiteral(" does not exist")));
    if (!home.isEmpty()) {
        if (QString documents = existingFolder(home + QStringLiteral("/Documents"));
            !documents.isEmpty())
            return documents;
    }
    QString platformDocuments = env.documentsFolder();
    if (!existingFolder(platformDocuments).isEmpty())
        return platformDocuments;
    log(QStringLiteral("Documents directory unavailable: ") +
        (platformDocuments.isEmpty() ? QStringLiteral("no documents location on this platform")
                                     : platformDocuments + QStringLiteral(" does not exist")));
    QTemporaryDir temporary(env.tempFolder() + QStringLiteral("/veltolink_local_XXXXXX"));
    temporary.setAutoRemove(false);
    QString path = temporary.path();
    log(QStringLiteral("Using temporary local missions folder: ") + path);
    return path;
}

} // namespace velto::app
