#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace velto::app {

// A picture a question shows that may still be loading when the question opens. The dialog
// shows a progress ring until it is resolved, then the picture; a null picture means the
// preview could not be made (the dialog shows its placeholder). Shared: whoever resolves
// it and the dialog that watches it may end in either order.
class PendingPicture : public QObject {
    Q_OBJECT
public:
    // Already resolved (a picture known before asking).
    static std::shared_ptr<PendingPicture> resolved(QImage image);

    bool isResolved() const { return m_resolved; }
    const QImage &image() const { return m_image; }

    // Only the first call counts; the picture is final once resolved.
    void resolve(QImage image);

signals:
    void ready();

private:
    QImage m_image;
    bool m_resolved = false;
};

// Resolves `picture` with what `load` gives (a failed load is no picture). Meant for
// runDetached(): the question opens at once and the picture follows.
QCoro::Task<void> resolveFrom(std::shared_ptr<PendingPicture> picture, QCoro::Task<QImage> load);

// Decodes preview bytes off the GUI thread; none, empty or undecodable bytes give a null image.
QCoro::Task<QImage> decodePreview(std::optional<QByteArray> bytes);

// A labelled preview of a question ("Device", "Local").
struct PromptPreview {
    QString label;
    std::shared_ptr<PendingPicture> picture;
};

} // namespace velto::app
