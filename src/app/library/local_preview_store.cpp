#include "app/library/local_preview_store.h"

#include "app/library/local_mission_scan.h"
#include "app/mission_lists/preview_cache_keys.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "platform/app_paths.h"
#include "platform/error_hooks.h"
#include "platform/off_loop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace velto::app {

struct LocalPreviewStore::Slot {
    QString name;
    QString id;  // the disk slot
    QString png; // empty without a disk cache
    QString meta;
};

namespace {

using Preview = LocalPreviewStore::Preview;

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// What the disk cache holds for a slot.
struct DiskLook {
    bool pngExists = false;
    std::optional<QString> meta; // trimmed
    std::optional<QByteArray> png;
};

DiskLook lookAtDisk(const QString &png, const QString &meta, const QString &version)
{
    DiskLook look;
    look.pngExists = QFileInfo::exists(png);
    if (!look.pngExists)
        return look;
    if (const auto metaBytes = readWholeFile(meta))
        look.meta = QString::fromUtf8(*metaBytes).trimmed();
    if (!look.meta || *look.meta == version)
        look.png = readWholeFile(png);
    return look;
}

// The KMZ's bytes when the file still has the version the scan recorded.
struct KmzRead {
    std::optional<QByteArray> bytes;
    bool versionMatches = false;
};

KmzRead readKmzAtVersion(const QString &path, const QString &version)
{
    KmzRead read;
    QFileInfo before(path);
    if (!before.exists() || before.size() > kMaxLocalMissionBytes)
        return read;
    read.bytes = readWholeFile(path);
    QFileInfo after(path);
    after.setCaching(false);
    read.versionMatches = read.bytes && after.exists() &&
                          localMissionVersion(after.lastModified(), after.size()) == version &&
                          read.bytes->size() == after.size();
    return read;
}

// Renders run in their own two threads: in the global pool they would hold every worker of a
// small machine and make the file reads and thumbnail decodes of the visible rows wait.
QFuture<Preview> renderInOwnPool(QByteArray kmz, Preview background, QString label)
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(2);
        return true;
    }();
    Q_UNUSED(sized);
    if (kmz.isEmpty())
        return QtFuture::makeReadyFuture<Preview>(std::nullopt);
    return QtConcurrent::run(&pool, [kmz, background, label] {
        return KmzWaypointParser::generatePreviewPng(kmz, background, label);
    });
}

Preview loadBundledBackgroundFile()
{
    const QString relative =
        LocalPreviewStore::kBundledBackground.mid(QStringLiteral("asset/").size());
    return readWholeFile(assetFolder() + QLatin1Char('/') + relative);
}

} // namespace

LocalPreviewStore::LocalPreviewStore(QObject *parent)
    : QObject(parent)
    , m_render(&renderInOwnPool)
    , m_loadBundled(&loadBundledBackgroundFile)
    , m_lanes([this](const QString &line) { log(line); })
    , m_memory(kDefaultMemoryBudgetBytes,
               [](const QByteArray &bytes) { return qint64(bytes.size()); })
{
}

LocalPreviewStore::~LocalPreviewStore() = default;

void LocalPreviewStore::setAppVersion(std::optional<QString> appVersion)
{
    if (appVersion == m_appVersion)
        return;
    m_appVersion = std::move(appVersion);
    forgetAll();
}

bool LocalPreviewStore::hasResolvedAppVersion() const
{
    return isResolvedAppVersion(m_appVersion);
}

QString LocalPreviewStore::cacheNamespace() const
{
    return previewCacheNamespace(m_appVersion);
}

QString LocalPreviewStore::runtimeKey(const QString &path,
                                      const std::optional<QString> &versionOverride) const
{
    if (versionOverride)
        return localPreviewRuntimeKey(path, *versionOverride);
    const std::optional<QString> recorded = m_versionOf ? m_versionOf(path) : std::nullopt;
    return localPreviewRuntimeKey(path, recorded.value_or(QStringLiteral("0")));
}

bool LocalPreviewStore::isStillCurrent(const QString &path, const QString &version) const
{
    const std::optional<QString> recorded = m_versionOf ? m_versionOf(path) : std::nullopt;
    return recorded && *recorded == version;
}

QFuture<Preview> LocalPreviewStore::loadLocalPreview(const LocalMission &mission)
{
    if (!hasResolvedAppVersion())
        return QtFuture::makeReadyFuture<Preview>(std::nullopt);
    const std::optional<QString> recorded = m_versionOf ? m_versionOf(mission.path) : std::nullopt;
    const QString version = recorded.value_or(QStringLiteral("0"));
    const QString key = localPreviewRuntimeKey(mission.path, version);
    if (const auto it = m_futures.constFind(key); it != m_futures.constEnd())
        return it->future;
    if (m_absent.contains(key))
        return QtFuture::makeReadyFuture<Preview>(std::nullopt);
    if (const QByteArray *bytes = m_memory.find(key))
        return QtFuture::makeReadyFuture<Preview>(Preview(*bytes));

    auto promise = std::make_shared<QPromise<Preview>>();
    promise->start();
    const quint64 id = m_nextId++;
    QFuture<Preview> future = promise->future();
    // Registered before the pipeline starts: it may finish without suspending.
    m_futures.insert(key, Pending{id, future});
    runDetached(runPipeline(mission, key, version, id, promise), QStringLiteral("local preview"));
    return future;
}

std::optional<Preview> LocalPreviewStore::cachedPreview(const QString &path)
{
    const QString key = runtimeKey(path);
    if (m_absent.contains(key))
        return Preview();
    if (const QByteArray *bytes = m_memory.find(key))
        return Preview(*bytes);
    return std::nullopt;
}

void LocalPreviewStore::forgetPath(const QString &path)
{
    const QString prefix = localPreviewRuntimeKeyPrefix(path);
    const auto matches = [&prefix](const QString &key) {
        return key.startsWith(prefix);
    };
    m_memory.removeIf(matches);
    m_absent.removeIf(matches);
    m_futures.removeIf([&prefix](const auto &entry) { return entry.key().startsWith(prefix); });
}

void LocalPreviewStore::forgetAll()
{
    m_memory.clear();
    m_absent.clear();
    m_futures.clear();
    ++m_epoch;
}

void LocalPreviewStore::remember(const QString &key, const Preview &preview)
{
    if (preview)
        m_memory.insert(key, *preview);
    else
        m_absent.insert(key);
}

QCoro::Task<void> LocalPreviewStore::runPipeline(LocalMission mission, QString key, QString version,
                                                 quint64 id,
                                                 std::shared_ptr<QPromise<Preview>> promise)
{
    QPointer<LocalPreviewStore> self(this);
    const quint64 epoch = m_epoch;
    Preview result;
    try {
        result = co_await loadPipeline(mission, key, version);
    } catch (const std::exception &error) {
        result.reset();
        if (self) {
            log(QStringLiteral("[PREVIEW] preview failed %1: %2")
                    .arg(mission.name, QString::fromUtf8(error.what())));
            if (epoch == m_epoch)
                m_absent.insert(runtimeKey(mission.path));
        }
    }
    promise->addResult(result);
    promise->finish();
    if (!self)
        co_return;
    // Finished operations leave the map: their result lives in the bounded memory store.
    if (const auto it = m_futures.find(key); it != m_futures.end() && it->id == id)
        m_futures.erase(it);
    emit previewFinished(mission.path);
}

QCoro::Task<Preview> LocalPreviewStore::loadPipeline(LocalMission mission, QString key,
                                                     QString version)
{
    QPointer<LocalPreviewStore> self(this);
    const quint64 epoch = m_epoch;
    if (m_absent.contains(key))
        co_return std::nullopt;
    if (const QByteArray *bytes = m_memory.find(key))
        co_return Preview(*bytes);

    Slot slot{mission.name, localPreviewDiskSlot(cacheNamespace(), mission.path), {}, {}};
    if (m_cacheFolder) {
        slot.png = *m_cacheFolder + QLatin1Char('/') + slot.id + QStringLiteral(".png");
        slot.meta = *m_cacheFolder + QLatin1Char('/') + slot.id + QStringLiteral(".meta");
        const std::optional<Preview> fromDisk = co_await lookUpDisk(mission, slot, version);
        if (!self)
            co_return std::nullopt;
        if (fromDisk) {
            if (epoch == m_epoch)
                remember(key, *fromDisk);
            Preview hit = *fromDisk;
            co_return hit;
        }
    } else {
        log(QStringLiteral("[PREVIEW] disk cache disabled for %1: cacheDir is null")
                .arg(mission.name));
    }
    Preview rendered = co_await renderFresh(mission, version, slot);
    if (self && epoch == m_epoch && isStillCurrent(mission.path, version))
        remember(key, rendered);
    co_return rendered;
}

QCoro::Task<std::optional<Preview>> LocalPreviewStore::lookUpDisk(LocalMission mission, Slot slot,
                                                                  QString version)
{
    QPointer<LocalPreviewStore> self(this);
    const QString name = mission.name;
    const QString slotId = slot.id;
    std::function<DiskLook()> look = [png = slot.png, meta = slot.meta, version] {
        return lookAtDisk(png, meta, version);
    };
    // A bounded number of whole-file reads at a time: hundreds of rows asking at once would
    // otherwise hold every cached picture in memory before the store can evict any.
    AsyncGate::Pass pass = co_await m_diskReads.enter();
    if (!self)
        co_return std::nullopt;
    const DiskLook disk = co_await runOffLoop(look);
    pass.release();
    if (!self)
        co_return std::nullopt;
    if (disk.pngExists && disk.meta && *disk.meta != version) {
        log(QStringLiteral("[PREVIEW] disk cache stale %1 slot=%2 current=%3")
                .arg(name, slotId, version));
    } else if (disk.png) {
        log(QStringLiteral("[PREVIEW] disk cache hit %1 slot=%2 size=%3B")
                .arg(name, slotId)
                .arg(disk.png->size()));
        co_return Preview(*disk.png);
    }
    log(QStringLiteral("[PREVIEW] disk cache miss %1 slot=%2").arg(name, slotId));
    co_return std::nullopt;
}

QCoro::Task<Preview> LocalPreviewStore::renderFresh(LocalMission mission, QString version,
                                                    Slot slot)
{
    QPointer<LocalPreviewStore> self(this);
    QElapsedTimer readTimer;
    readTimer.start();
    std::function<KmzRead()> read = [path = mission.path, version] {
        return readKmzAtVersion(path, version);
    };
    const KmzRead kmz = co_await runOffLoop(read);
    if (!self)
        co_return std::nullopt;
    if (!kmz.bytes)
        throw std::runtime_error("cannot read " + mission.path.toStdString());
    log(QStringLiteral("[PREVIEW] read kmz %1 size=%2B in %3ms")
            .arg(mission.name)
            .arg(kmz.bytes->size())
            .arg(readTimer.elapsed()));
    if (!kmz.versionMatches) {
        // Rewritten since the scan: a picture of these bytes would be filed under the old
        // version. The watcher's rescan gives the file its new version and a new request.
        log(QStringLiteral("[PREVIEW] %1 changed since the scan; preview skipped")
                .arg(mission.name));
        co_return std::nullopt;
    }

    Preview background = co_await backgroundForRender();
    if (!self)
        co_return std::nullopt;
    QElapsedTimer renderTimer;
    renderTimer.start();
    RenderLanes::Job job = [self, render = m_render, bytes = *kmz.bytes, label = mission.name] {
        // The background as it is when the job starts, not when it was queued.
        const Preview shared = self ? self->m_sharedBackground : Preview();
        return render(bytes, shared, label);
    };
    Preview result = co_await m_lanes.run(job);
    if (!self)
        co_return std::nullopt;
    log(QStringLiteral("[PREVIEW] render job %1 finished in %2ms")
            .arg(mission.name)
            .arg(renderTimer.elapsed()));
    if (!isStillCurrent(mission.path, version)) {
        log(QStringLiteral("[PREVIEW] %1 changed while rendering; result dropped")
                .arg(mission.name));
        co_return std::nullopt;
    }
    if (result && !slot.png.isEmpty()) {
        QElapsedTimer writeTimer;
        writeTimer.start();
        std::function<bool()> write = [png = slot.png, meta = slot.meta, bytes = *result, version] {
            return writeFileBytes(png, bytes) && writeFileBytes(meta, version.toUtf8());
        };
        const bool written = co_await runOffLoop(write);
        if (!self)
            co_return std::nullopt;
        if (written)
            log(QStringLiteral("[PREVIEW] cache write %1 slot=%2 -> %3ms")
                    .arg(mission.name, slot.id)
                    .arg(writeTimer.elapsed()));
    }
    co_return result;
}

QCoro::Task<Preview> LocalPreviewStore::backgroundForRender()
{
    QPointer<LocalPreviewStore> self(this);
    if (m_sharedBackground) {
        log(QStringLiteral("[PREVIEW_BG] using shared background bytes (%1B).")
                .arg(m_sharedBackground->size()));
        Preview shared = m_sharedBackground;
        co_return shared;
    }
    std::function<Preview()> load = m_loadBundled;
    const Preview bundled = co_await runOffLoop(load);
    if (!self)
        co_return std::nullopt;
    if (bundled && !bundled->isEmpty()) {
        if (!m_sharedBackground)
            m_sharedBackground = bundled;
        log(QStringLiteral("[PREVIEW_BG] lazy loaded bundle background (%1B).")
                .arg(bundled->size()));
    } else {
        log(QStringLiteral("[PREVIEW_BG] cannot load %1: missing or unreadable")
                .arg(kBundledBackground));
        log(QStringLiteral(
            "[PREVIEW_BG] bundle background unavailable; fallback background will be used."));
    }
    Preview shared = m_sharedBackground;
    co_return shared;
}

QCoro::Task<LocalPreviewStore::Preview> localPreviewOrNothing(QPointer<LocalPreviewStore> store,
                                                              LocalMission mission)
{
    if (!store)
        co_return std::nullopt;
    LocalPreviewStore::Preview preview;
    try {
        preview = co_await store->loadLocalPreview(mission);
    } catch (...) {
        // A failed load is no picture.
    }
    co_return preview;
}

} // namespace velto::app
