#pragma once

#include "app/service/update_checker.h"

#include <QColor>
#include <QFrame>

class QLabel;
class QToolButton;

namespace velto::ui {

// The full-width strip under the toolbar that announces a newer version. Optional updates
// are light blue with a close button; mandatory ones orange until their dialog was
// acknowledged, then red. Clicking the text opens the details dialog. Hidden without an
// update.
class UpdateBanner : public QFrame {
    Q_OBJECT
public:
    // `checker` must outlive the banner.
    explicit UpdateBanner(app::UpdateChecker &checker, QWidget *parent = nullptr);

    static constexpr int kMinimumHeight = 44;

    struct Colors {
        QColor background;
        QColor text;
    };
    static Colors colorsFor(app::UpdateChecker::BannerState state);

    QLabel *textLabel() const { return m_text; }
    QToolButton *closeButton() const { return m_close; }

    void refresh();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    app::UpdateChecker &m_checker;
    QLabel *m_text;
    QToolButton *m_close;
};

} // namespace velto::ui
