#pragma once

#include "app/common/async_gate.h"
#include "app/common/byte_budget_cache.h"
#include "app/library/local_mission.h"
#include "app/library/render_lanes.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

template <typename T> class QPromise;

namespace velto::app {

// The previews of the local missions: one operation per runtime key shared by every caller,
// a memory store bounded by bytes (least recently used out first), a disk cache whose ".meta"
// files tell whether a picture is current, and renders in two serialised lanes. A picture
// dropped from memory comes back from disk without a new render while its ".meta" matches.
// GUI thread only; all file work runs on worker threads.
class LocalPreviewStore : public QObject {
    Q_OBJECT
public:
    using Preview = std::optional<QByteArray>;
    // Starts a render of the KMZ over the background; the future gives PNG bytes or absent.
    using Renderer =
        std::function<QFuture<Preview>(QByteArray kmz, Preview background, QString traceLabel)>;
    // The version a scan recorded for a path; absent for a path it did not list.
    using VersionLookup = std::function<std::optional<QString>(const QString &path)>;
    using BackgroundLoader = std::function<Preview()>;

    static constexpr qint64 kDefaultMemoryBudgetBytes = 64LL * 1024 * 1024;
    static constexpr int kDiskReadsInFlight = 4;
    static inline const QString kCacheFolderName = QStringLiteral("preview_cache_local_kmz");
    static inline const QString kBundledBackground =
        QStringLiteral("asset/branding/veltoLinkSfondoPreview.jpg");

    explicit LocalPreviewStore(QObject *parent = nullptr);
    ~LocalPreviewStore() override;

    // A new application version forgets every memory entry (disk slots change with it).
    void setAppVersion(std::optional<QString> appVersion);
    std::optional<QString> appVersion() const { return m_appVersion; }
    bool hasResolvedAppVersion() const;
    QString cacheNamespace() const;
    // Absent: no disk cache (each run renders again).
    void setCacheFolder(std::optional<QString> folder) { m_cacheFolder = std::move(folder); }
    void setSharedBackground(Preview background) { m_sharedBackground = std::move(background); }
    Preview sharedBackground() const { return m_sharedBackground; }
    void setVersionLookup(VersionLookup lookup) { m_versionOf = std::move(lookup); }
    // Default: KmzWaypointParser::generatePreviewPngInBackground.
    void setRenderer(Renderer renderer) { m_render = std::move(renderer); }
    // Default: reads kBundledBackground next to the executable.
    void setBundledBackgroundLoader(BackgroundLoader loader) { m_loadBundled = std::move(loader); }
    void setMemoryBudgetBytes(qint64 bytes) { m_memory.setBudgetBytes(bytes); }
    qint64 memoryUsedBytes() const { return m_memory.usedBytes(); }

    // "bundle_bg_v4|<path>|<version>", the version being the override or the recorded one
    // ("0" when none).
    QString runtimeKey(const QString &path,
                       const std::optional<QString> &versionOverride = std::nullopt) const;
    // True when the recorded version of `path` is `version`.
    bool isStillCurrent(const QString &path, const QString &version) const;

    // The mission's preview PNG, or absent (also at once while the application version is
    // not resolved). Callers asking for the same key share one operation.
    QFuture<Preview> loadLocalPreview(const LocalMission &mission);
    // A finished preview already in memory (the outer optional: whether it is known).
    std::optional<Preview> cachedPreview(const QString &path);
    // Drops the memory entries of every version of the path (disk files stay).
    void forgetPath(const QString &path);
    // Drops all memory entries.
    void forgetAll();

signals:
    void logMessage(const QString &line);
    // A preview operation of `path` finished.
    void previewFinished(const QString &path);

private:
    struct Pending {
        quint64 id = 0;
        QFuture<Preview> future;
    };
    struct Slot;

    QCoro::Task<void> runPipeline(LocalMission mission, QString key, QString version, quint64 id,
                                  std::shared_ptr<QPromise<Preview>> promise);
    QCoro::Task<Preview> loadPipeline(LocalMission mission, QString key, QString version);
    QCoro::Task<std::optional<Preview>> lookUpDisk(LocalMission mission, Slot slot,
                                                   QString version);
    QCoro::Task<Preview> renderFresh(LocalMission mission, QString version, Slot slot);
    QCoro::Task<Preview> backgroundForRender();
    void remember(const QString &key, const Preview &preview);
    void log(const QString &line) { emit logMessage(line); }

    std::optional<QString> m_appVersion;
    std::optional<QString> m_cacheFolder;
    Preview m_sharedBackground;
    VersionLookup m_versionOf;
    Renderer m_render;
    BackgroundLoader m_loadBundled;
    RenderLanes m_lanes;
    AsyncGate m_diskReads{kDiskReadsInFlight};
    QHash<QString, Pending> m_futures;
    ByteBudgetCache<QByteArray> m_memory;
    // Absent results, kept apart: they weigh nothing and must stay cached for their key.
    QSet<QString> m_absent;
    quint64 m_nextId = 1;
    // Raised by forgetAll: operations started before store nothing.
    quint64 m_epoch = 0;
};

// The mission's preview from `store`, or absent when the store is gone or the load failed:
// for callers that show a picture when there is one and go on without otherwise.
QCoro::Task<LocalPreviewStore::Preview> localPreviewOrNothing(QPointer<LocalPreviewStore> store,
                                                              LocalMission mission);

} // namespace velto::app
