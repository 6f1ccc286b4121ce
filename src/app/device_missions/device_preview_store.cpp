#include "app/device_missions/device_preview_store.h"

#include "app/mission_lists/preview_cache_keys.h"
#include "missions/mission_service.h"
#include "platform/error_hooks.h"
#include "platform/off_loop.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPromise>
#include <QSaveFile>

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace velto::app {

namespace {

using Preview = DevicePreviewStore::Preview;

Preview readDiskFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

bool writeDiskFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

QCoro::Task<void> waitOnLoop(int ms)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
}

} // namespace

DevicePreviewStore::DevicePreviewStore(QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_delay(&waitOnLoop)
    , m_memory(kDefaultMemoryBudgetBytes,
               [](const QByteArray &bytes) { return qint64(bytes.size()); })
{
}

DevicePreviewStore::~DevicePreviewStore() = default;

void DevicePreviewStore::setAppVersion(std::optional<QString> appVersion)
{
    if (appVersion == m_appVersion)
        return;
    m_appVersion = std::move(appVersion);
    dropKeys([](const QString &) { return true; }, false);
}

bool DevicePreviewStore::hasResolvedAppVersion() const
{
    return isResolvedAppVersion(m_appVersion);
}

QString DevicePreviewStore::cacheNamespace() const
{
    return previewCacheNamespace(m_appVersion);
}

QString DevicePreviewStore::keyOf(const Device &device, const Mission &mission) const
{
    return deviceMissionPreviewCacheKey(cacheNamespace(), device, mission);
}

std::optional<QString> DevicePreviewStore::diskFileOf(const QString &key) const
{
    if (!m_cacheFolder)
        return std::nullopt;
    return devicePreviewDiskFile(*m_cacheFolder, key);
}

QFuture<Preview> DevicePreviewStore::loadPreview(const std::optional<Device> &device,
                                                 const Mission &mission)
{
    if (!device || !hasResolvedAppVersion())
        return QtFuture::makeReadyFuture<Preview>(std::nullopt);
    const QString key = keyOf(*device, mission);
    if (const auto it = m_futures.constFind(key); it != m_futures.constEnd())
        return it->future;
    auto promise = std::make_shared<QPromise<Preview>>();
    promise->start();
    const quint64 id = m_nextId++;
    QFuture<Preview> future = promise->future();
    m_futures.insert(key, Pending{id, future});
    m_knownKeys.insert(key);
    runDetached(runLoad(*device, mission, key, id, promise), QStringLiteral("device preview"));
    return future;
}

std::optional<Preview> DevicePreviewStore::cachedPreview(const QString &key)
{
    if (m_absent.contains(key))
        return Preview();
    if (const QByteArray *bytes = m_memory.find(key))
        return Preview(*bytes);
    return std::nullopt;
}

void DevicePreviewStore::store(const QString &key, const Preview &preview)
{
    if (preview) {
        m_absent.remove(key);
        m_memory.insert(key, *preview);
    } else {
        m_memory.remove(key);
        m_absent.insert(key);
    }
    dropLoadsNoLongerHeld();
}

void DevicePreviewStore::dropLoadsNoLongerHeld()
{
    for (auto it = m_futures.begin(); it != m_futures.end();) {
        const bool held = m_memory.contains(it.key()) || m_absent.contains(it.key());
        if (it->future.isFinished() && !it->failed && !held)
            it = m_futures.erase(it);
        else
            ++it;
    }
}

QCoro::Task<void> DevicePreviewStore::runLoad(Device device, Mission mission, QString key,
                                              quint64 id,
                                              std::shared_ptr<QPromise<Preview>> promise)
{
    QPointer<DevicePreviewStore> self(this);
    bool failed = false;
    try {
        Preview result = co_await loadInternal(device, mission, key);
        promise->addResult(result);
    } catch (...) {
        failed = true;
        promise->setException(std::current_exception());
    }
    promise->finish();
    if (!self)
        co_return;
    // A finished load stays, so the confirmation and the details dialogs show the picture
    // without asking the device again, as long as its bytes stay in the bounded memory
    // store; a failed one stays so the list keeps showing the failure until the key is
    // dropped.
    if (const auto it = m_futures.find(key); it != m_futures.end() && it->id == id)
        it->failed = failed;
    dropLoadsNoLongerHeld();
    emit previewFinished(key);
}

QCoro::Task<Preview> DevicePreviewStore::loadInternal(Device device, Mission mission, QString key)
{
    QPointer<DevicePreviewStore> self(this);
    if (const std::optional<Preview> cached = cachedPreview(key)) {
        scheduleLazyRefresh(key, *cached, device, mission);
        Preview value = *cached;
        co_return value;
    }
    MissionService *service = m_serviceFor ? m_serviceFor(device.connectionType) : nullptr;
    if (!service)
        co_return std::nullopt;
    const std::optional<QString> diskFile = diskFileOf(key);
    if (diskFile) {
        std::function<Preview()> read = [path = *diskFile] {
            return readDiskFile(path);
        };
        const Preview fromDisk = co_await runOffLoop(read);
        if (!self)
            co_return std::nullopt;
        if (fromDisk) {
            if (m_knownKeys.contains(key))
                store(key, fromDisk);
            scheduleLazyRefresh(key, fromDisk, device, mission);
            co_return fromDisk;
        }
    }
    const Preview bytes = co_await readWithRetries(service, device, mission);
    if (!self)
        co_return std::nullopt;
    if (bytes && diskFile) {
        std::function<bool()> write = [path = *diskFile, data = *bytes] {
            return writeDiskFile(path, data);
        };
        co_await runOffLoop(write);
        if (!self)
            co_return std::nullopt;
    }
    if (m_knownKeys.contains(key))
        store(key, bytes);
    if (!bytes && device.connectionType == ConnectionType::iosAfc)
        log(QStringLiteral("Preview load failed for %1 (%2)")
                .arg(mission.uuid, mission.previewPath.value_or(QStringLiteral("-"))));
    co_return bytes;
}

QCoro::Task<Preview> DevicePreviewStore::readWithRetries(MissionService *service, Device device,
                                                         Mission mission)
{
    // MTP answers empty now and then while the phone is busy; a short wait usually helps.
    static constexpr int kMtpWaitsMs[] = {180, 360};
    const int attempts = device.connectionType == ConnectionType::mtp ? 3 : 1;
    Delay delay = m_delay;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0)
            co_await delay(kMtpWaitsMs[attempt - 1]);
        std::optional<QByteArray> bytes = co_await service->loadPreviewBytes(device, mission);
        if (bytes && !bytes->isEmpty())
            co_return bytes;
    }
    co_return std::nullopt;
}

void DevicePreviewStore::scheduleLazyRefresh(QString key, Preview current, Device device,
                                             Mission mission, bool force)
{
    if (!mission.hasPreview || !mission.previewPath || m_refreshing.contains(key))
        return;
    const QDateTime now = m_clock();
    if (!force && m_lastRefresh.contains(key) &&
        m_lastRefresh.value(key).msecsTo(now) < kLazyRefreshSpacingMs)
        return;
    m_refreshing.insert(key);
    m_lastRefresh.insert(key, now);
    runDetached(refresh(key, current, device, mission), QStringLiteral("lazy preview refresh"));
}

QCoro::Task<void> DevicePreviewStore::refresh(QString key, Preview current, Device device,
                                              Mission mission)
{
    QPointer<DevicePreviewStore> self(this);
    MissionService *service = m_serviceFor ? m_serviceFor(device.connectionType) : nullptr;
    try {
        if (service) {
            const Preview bytes = co_await service->loadPreviewBytes(device, mission);
            if (!self)
                co_return;
            if (bytes && !bytes->isEmpty() && bytes != current && m_knownKeys.contains(key)) {
                store(key, bytes);
                if (const std::optional<QString> diskFile = diskFileOf(key)) {
                    std::function<bool()> write = [path = *diskFile, data = *bytes] {
                        return writeDiskFile(path, data);
                    };
                    co_await runOffLoop(write);
                    if (!self)
                        co_return;
                }
                m_futures.remove(key);
                emit previewRefreshed(key);
                log(QStringLiteral("Preview cache refreshed from device for %1.")
                        .arg(mission.uuid));
            }
        }
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        log(QStringLiteral("Lazy preview refresh failed for %1: %2")
                .arg(mission.uuid, QString::fromUtf8(error.what())));
    }
    if (self)
        m_refreshing.remove(key);
}

int DevicePreviewStore::triggerForcedLazyPreviewRefresh(const Device &device,
                                                        const QList<Mission> &missions)
{
    int scheduled = 0;
    for (const Mission &mission : missions) {
        if (!mission.hasPreview || !mission.previewPath)
            continue;
        const QString key = keyOf(device, mission);
        m_knownKeys.insert(key);
        const std::optional<Preview> cached = cachedPreview(key);
        scheduleLazyRefresh(key, cached.value_or(Preview()), device, mission, true);
        ++scheduled;
    }
    if (scheduled > 0)
        log(QStringLiteral("Forced lazy preview refresh scheduled for %1 mission(s).")
                .arg(scheduled));
    return scheduled;
}

void DevicePreviewStore::keepOnlyCurrentKeys(const Device &device, const QList<Mission> &missions)
{
    const QString prefix = devicePreviewCachePrefix(cacheNamespace(), device);
    QSet<QString> current;
    for (const Mission &mission : missions)
        current.insert(keyOf(device, mission));
    dropKeys([&](const QString &key) { return key.startsWith(prefix) && !current.contains(key); },
             false);
}

void DevicePreviewStore::invalidateMission(const Device &device, const Mission &mission)
{
    const QString base = deviceMissionPreviewCacheBaseKey(cacheNamespace(), device, mission);
    m_knownKeys.insert(keyOf(device, mission));
    dropKeys([&base](const QString &key) { return key.startsWith(base); }, true);
}

void DevicePreviewStore::dropKeys(const std::function<bool(const QString &)> &matches,
                                  bool deleteDiskFiles)
{
    QSet<QString> keys = m_knownKeys;
    keys.unite(QSet<QString>(m_lastRefresh.keyBegin(), m_lastRefresh.keyEnd()));
    QStringList files;
    for (const QString &key : std::as_const(keys)) {
        if (!matches(key))
            continue;
        m_knownKeys.remove(key);
        m_memory.remove(key);
        m_absent.remove(key);
        m_futures.remove(key);
        m_lastRefresh.remove(key);
        m_refreshing.remove(key);
        if (const std::optional<QString> file = diskFileOf(key); file && deleteDiskFiles)
            files.append(*file);
    }
    if (!files.isEmpty()) {
        std::function<bool()> remove = [files] {
            for (const QString &file : files)
                QFile::remove(file);
            return true;
        };
        runDetached(
            [](std::function<bool()> work) -> QCoro::Task<void> {
                co_await runOffLoop(work);
            }(remove),
            QStringLiteral("device preview clean-up"));
    }
}

} // namespace velto::app
