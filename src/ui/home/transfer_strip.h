#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QShortcut;

namespace velto::app {
class TransferController;
}

namespace velto::ui {

class ProgressRing;

// The strip under the toolbar while a mission is sent or put back: a turning ring, the
// step with the file ("Sending… route.kmz") and Cancel, also on Escape, which stops the
// transfer unless the previous version is being put back (that must finish). Hidden
// otherwise.
class TransferStrip : public QFrame {
    Q_OBJECT
public:
    // `transfers` must outlive the strip.
    explicit TransferStrip(app::TransferController &transfers, QWidget *parent = nullptr);

    static constexpr int kMinimumHeight = 44;

    QLabel *stepLabel() const { return m_step; }
    QPushButton *cancelButton() const { return m_cancel; }

    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    app::TransferController &m_transfers;
    ProgressRing *m_ring;
    QLabel *m_step;
    QPushButton *m_cancel;
    QShortcut *m_escape;
};

} // namespace velto::ui
