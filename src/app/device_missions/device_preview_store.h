#pragma once

#include "app/common/byte_budget_cache.h"
#include "core/device.h"
#include "missions/mission.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

template <typename T> class QPromise;

namespace velto {
class MissionService;
}

namespace velto::app {

// The thumbnails of device missions: a memory store bounded by bytes, one load per key
// shared by all callers and kept once finished while its bytes stay in memory, a disk cache keyed
// by device, path and file date, and lazy refreshes from the device (at most one running per key,
// one start per key every 8 s). Reads of MTP devices are tried three times. GUI thread only.
class DevicePreviewStore : public QObject {
    Q_OBJECT
public:
    using Preview = std::optional<QByteArray>;
    using ServiceLookup = std::function<MissionService *(ConnectionType)>;
    using Clock = std::function<QDateTime()>;
    // Waits the given milliseconds on the event loop (tests answer at once).
    using Delay = std::function<QCoro::Task<void>(int ms)>;

    static constexpr qint64 kLazyRefreshSpacingMs = 8000;
    static constexpr qint64 kDefaultMemoryBudgetBytes = 32LL * 1024 * 1024;
    static inline const QString kCacheFolderName = QStringLiteral("preview_cache_device_mission");

    explicit DevicePreviewStore(QObject *parent = nullptr);
    ~DevicePreviewStore() override;

    void setServiceLookup(ServiceLookup lookup) { m_serviceFor = std::move(lookup); }
    void setCacheFolder(std::optional<QString> folder) { m_cacheFolder = std::move(folder); }
    // A new application version forgets every memory entry.
    void setAppVersion(std::optional<QString> appVersion);
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setDelay(Delay delay) { m_delay = std::move(delay); }
    void setMemoryBudgetBytes(qint64 bytes) { m_memory.setBudgetBytes(bytes); }
    qint64 memoryUsedBytes() const { return m_memory.usedBytes(); }

    bool hasResolvedAppVersion() const;
    QString cacheNamespace() const;
    // The full key of the mission on the device.
    QString keyOf(const Device &device, const Mission &mission) const;

    // The thumbnail bytes (JPEG or PNG) or nothing; nothing at once (not stored) without a
    // selected device or before the application version is resolved. A transport error
    // fails the future, which stays shared under its key until the key is dropped.
    QFuture<Preview> loadPreview(const std::optional<Device> &device, const Mission &mission);
    // The finished value held in memory (outer optional: whether one is held).
    std::optional<Preview> cachedPreview(const QString &key);
    bool isRefreshing(const QString &key) const { return m_refreshing.contains(key); }

    // Starts a read from the device unless one runs for the key or, without `force`, one
    // started less than 8 s ago. Only for missions with a believed preview.
    void scheduleLazyRefresh(QString key, Preview current, Device device, Mission mission,
                             bool force = false);
    // Forced refreshes of every mission with a preview; gives how many were scheduled.
    int triggerForcedLazyPreviewRefresh(const Device &device, const QList<Mission> &missions);
    // Drops the device's keys that are not the full key of one of `missions`.
    void keepOnlyCurrentKeys(const Device &device, const QList<Mission> &missions);
    // Drops every key starting with the mission's base key and deletes their disk files.
    void invalidateMission(const Device &device, const Mission &mission);

signals:
    void logMessage(const QString &line);
    // A lazy refresh brought new bytes for the key: repaint.
    void previewRefreshed(const QString &key);
    void previewFinished(const QString &key);

private:
    struct Pending {
        quint64 id = 0;
        QFuture<Preview> future;
        bool failed = false;
    };

    QCoro::Task<void> runLoad(Device device, Mission mission, QString key, quint64 id,
                              std::shared_ptr<QPromise<Preview>> promise);
    QCoro::Task<Preview> loadInternal(Device device, Mission mission, QString key);
    QCoro::Task<Preview> readWithRetries(MissionService *service, Device device, Mission mission);
    QCoro::Task<void> refresh(QString key, Preview current, Device device, Mission mission);
    void store(const QString &key, const Preview &preview);
    // Finished loads whose bytes the memory budget let go: the next look loads again.
    void dropLoadsNoLongerHeld();
    void dropKeys(const std::function<bool(const QString &)> &matches, bool deleteDiskFiles);
    std::optional<QString> diskFileOf(const QString &key) const;
    void log(const QString &line) { emit logMessage(line); }

    ServiceLookup m_serviceFor;
    std::optional<QString> m_cacheFolder;
    std::optional<QString> m_appVersion;
    Clock m_clock;
    Delay m_delay;
    ByteBudgetCache<QByteArray> m_memory;
    QSet<QString> m_absent;
    QHash<QString, Pending> m_futures;
    QHash<QString, QDateTime> m_lastRefresh;
    QSet<QString> m_refreshing;
    // Every key loaded in this run and not dropped: a key evicted from memory keeps its
    // disk file, which an invalidation must still find.
    QSet<QString> m_knownKeys;
    quint64 m_nextId = 1;
};

} // namespace velto::app
