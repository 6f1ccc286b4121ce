#include "app/mission_lists/thumbnail_cache.h"

#include "platform/error_hooks.h"
#include "platform/off_loop.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>

namespace velto::app {

ThumbnailCache::ThumbnailCache(QSize size, qint64 budgetBytes, QObject *parent)
    : QObject(parent)
    , m_size(size)
    , m_images(budgetBytes, [](const QImage &image) { return qint64(image.sizeInBytes()); })
{
}

void ThumbnailCache::setSize(QSize size)
{
    if (size == m_size)
        return;
    m_size = size;
    clear();
}

ThumbnailState ThumbnailCache::state(const QString &key) const
{
    if (m_images.contains(key))
        return ThumbnailState::ready;
    return m_states.value(key, ThumbnailState::none);
}

QImage ThumbnailCache::image(const QString &key)
{
    const QImage *image = m_images.find(key);
    return image ? *image : QImage();
}

void ThumbnailCache::request(const QString &key, const Source &source)
{
    if (state(key) != ThumbnailState::none)
        return;
    m_states.insert(key, ThumbnailState::loading);
    runDetached(load(key, source(), m_generation), QStringLiteral("thumbnail"));
}

void ThumbnailCache::markUnavailable(const QString &key)
{
    // Silent: called while a view asks for data, which must not signal changes.
    m_states.insert(key, ThumbnailState::unavailable);
}

void ThumbnailCache::forget(const QString &key)
{
    m_images.remove(key);
    m_states.remove(key);
}

void ThumbnailCache::clear()
{
    m_images.clear();
    m_states.clear();
    ++m_generation;
}

void ThumbnailCache::setState(const QString &key, ThumbnailState state)
{
    m_states.insert(key, state);
    emit thumbnailChanged(key);
}

QImage ThumbnailCache::decodeCovering(const QByteArray &bytes, QSize size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (full.isValid() && !size.isEmpty()) {
        // Decode straight at the covering size: a 1200x900 PNG never exists whole in memory.
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatioByExpanding));
    }
    QImage image = reader.read();
    if (image.isNull() || size.isEmpty())
        return image;
    if (image.size() != size) {
        image = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QPoint corner((image.width() - size.width()) / 2,
                            (image.height() - size.height()) / 2);
        image = image.copy(QRect(corner, size));
    }
    return image;
}

QCoro::Task<void> ThumbnailCache::load(QString key, QFuture<Preview> future, quint64 generation)
{
    QPointer<ThumbnailCache> self(this);
    Preview bytes;
    try {
        bytes = co_await future;
    } catch (...) {
        if (self && generation == m_generation)
            setState(key, ThumbnailState::failed);
        co_return;
    }
    if (!self || generation != m_generation)
        co_return;
    if (!bytes || bytes->isEmpty()) {
        setState(key, ThumbnailState::unavailable);
        co_return;
    }
    std::function<QImage()> decode = [data = *bytes, size = m_size] {
        return decodeCovering(data, size);
    };
    const QImage image = co_await runOffLoop(decode);
    if (!self || generation != m_generation)
        co_return;
    if (image.isNull()) {
        setState(key, ThumbnailState::unavailable);
        co_return;
    }
    m_states.remove(key);
    m_images.insert(key, image);
    emit thumbnailChanged(key);
}

} // namespace velto::app
