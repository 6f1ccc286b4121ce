#pragma once

#include <QAbstractButton>

namespace velto::ui {

// An on/off switch: a checkable button drawn as a track with a sliding knob.
class SwitchButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto::ui
