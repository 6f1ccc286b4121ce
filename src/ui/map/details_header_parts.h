#pragma once

// Small pieces of the details dialog's header: the preview box and a label that elides
// after a number of lines.

#include <QImage>
#include <QWidget>

namespace velto {

// The preview fitted into a rounded box without cropping, or an "image not supported"
// placeholder on the surface-container colour.
class PreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit PreviewBox(QImage image, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {180, 120}; }
    bool hasImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

// Text on at most `maxLines` lines, the last one ending in an ellipsis when it does not
// fit; the full text is the tooltip then.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(int maxLines, QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }
    // The lines as drawn at the current width.
    QStringList visibleLines() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_maxLines;
    QString m_text;
};

} // namespace velto
