#pragma once

#include "app/common/byte_budget_cache.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto::app {

// Where a row's thumbnail stands.
enum class ThumbnailState {
    none,        // not asked for yet (or dropped from memory)
    loading,     // the preview loads or decodes
    ready,       // image() holds it
    unavailable, // there is no picture: show the placeholder
    failed,      // loading failed: show the failure picture
};

// Thumbnails decoded at the size a list shows them, on worker threads, in a small memory
// store bounded by bytes. A dropped thumbnail goes back to `none`, and asking again goes
// back to its source (which answers from its own memory or disk cache). GUI thread only.
class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    using Preview = std::optional<QByteArray>;
    using Source = std::function<QFuture<Preview>()>;

    static constexpr qint64 kDefaultBudgetBytes = 16LL * 1024 * 1024;

    explicit ThumbnailCache(QSize size, qint64 budgetBytes = kDefaultBudgetBytes,
                            QObject *parent = nullptr);

    // A new size forgets every thumbnail.
    void setSize(QSize size);
    QSize size() const { return m_size; }
    ThumbnailState state(const QString &key) const;
    // The thumbnail, exactly size() (scaled to cover, centre cropped); null unless ready.
    QImage image(const QString &key);
    // Starts loading unless the key is already loading, ready, unavailable or failed.
    void request(const QString &key, const Source &source);
    // Marks a key as having no picture without asking any source.
    void markUnavailable(const QString &key);
    void forget(const QString &key);
    void clear();
    qint64 usedBytes() const { return m_images.usedBytes(); }

    // Decodes `bytes` (any format Qt reads) at `size`, scaled to cover and centre cropped;
    // null when they do not decode. Safe on any thread.
    static QImage decodeCovering(const QByteArray &bytes, QSize size);

signals:
    void thumbnailChanged(const QString &key);

private:
    QCoro::Task<void> load(QString key, QFuture<Preview> future, quint64 generation);
    void setState(const QString &key, ThumbnailState state);

    QSize m_size;
    ByteBudgetCache<QImage> m_images;
    QHash<QString, ThumbnailState> m_states; // all but `ready` and `none`
    quint64 m_generation = 0;
};

} // namespace velto::app
