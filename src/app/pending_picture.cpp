#include "app/pending_picture.h"

#include "platform/off_loop.h"

#include <functional>

namespace velto::app {

std::shared_ptr<PendingPicture> PendingPicture::resolved(QImage image)
{
    auto picture = std::make_shared<PendingPicture>();
    picture->resolve(std::move(image));
    return picture;
}

void PendingPicture::resolve(QImage image)
{
    if (m_resolved)
        return;
    m_image = std::move(image);
    m_resolved = true;
    emit ready();
}

QCoro::Task<void> resolveFrom(std::shared_ptr<PendingPicture> picture, QCoro::Task<QImage> load)
{
    QImage image;
    try {
        image = co_await std::move(load);
    } catch (...) {
        // No picture: the dialog shows the placeholder instead of a ring that never stops.
    }
    picture->resolve(std::move(image));
}

QCoro::Task<QImage> decodePreview(std::optional<QByteArray> bytes)
{
    if (!bytes || bytes->isEmpty())
        co_return QImage();
    const std::function<QImage()> decode = [data = *bytes] {
        QImage image;
        image.loadFromData(data);
        return image;
    };
    co_return co_await runOffLoop(decode);
}

} // namespace velto::app
