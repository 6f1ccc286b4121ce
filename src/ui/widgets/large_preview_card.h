#pragma once

#include "app/pending_picture.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QLabel;

namespace velto::ui {

class ProgressRing;

// The 4:3 picture box of a large preview card: a progress ring while the picture loads,
// then the picture scaled to cover the box (cropped, never distorted), or the "image not
// supported" icon when there is none.
class PreviewBox : public QWidget {
    Q_OBJECT
public:
    enum class State { loading, picture, unsupported };

    explicit PreviewBox(std::shared_ptr<app::PendingPicture> picture, QWidget *parent = nullptr);

    State state() const;
    ProgressRing *ring() const { return m_ring; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onPictureReady();

    std::shared_ptr<app::PendingPicture> m_picture;
    ProgressRing *m_ring;
    QPixmap m_scaled;
};

// A labelled preview ("Device", "Local"): the label in semi-bold, 8 px, then the box.
class LargePreviewCard : public QWidget {
    Q_OBJECT
public:
    LargePreviewCard(std::shared_ptr<app::PendingPicture> picture, const QString &label,
                     QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    PreviewBox *box() const { return m_box; }

private:
    QLabel *m_label;
    PreviewBox *m_box;
};

LargePreviewCard *buildLargePreviewCard(std::shared_ptr<app::PendingPicture> preview,
                                        const QString &label, QWidget *parent = nullptr);

} // namespace velto::ui
