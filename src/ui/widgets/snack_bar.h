#pragma once

#include "app/user_prompts.h"

#include <QFrame>

class QLabel;
class QTimer;

namespace velto::ui {

// A transient notice floating at the bottom centre of its parent window; a new notice
// replaces the one shown.
class SnackBar : public QFrame {
    Q_OBJECT
public:
    explicit SnackBar(QWidget *window);

    void showNotice(const QString &text, app::NoticeKind kind, int durationMs);
    QString text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QLabel *m_icon;
    QLabel *m_text;
    QTimer *m_hideTimer;
};

} // namespace velto::ui
