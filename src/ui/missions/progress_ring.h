#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class QPainter;

namespace velto::ui {

// The indeterminate progress ring of the lists: a three-quarter arc turning once a second.
// Every ring of the window takes its angle from one clock, so rings repainted at different
// moments stay in step.
int progressRingAngle();
void paintProgressRing(QPainter &painter, const QRectF &box, const QColor &color,
                       qreal stroke = 2.0);

// A ring of a fixed size that turns while it is shown.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(int diameter, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_diameter;
    QTimer m_frames;
};

} // namespace velto::ui
