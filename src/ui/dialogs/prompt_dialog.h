#pragma once

#include "app/user_prompts.h"
#include "ui/dialogs/velto_dialog.h"

#include <QList>

class QLabel;
class QPushButton;
class QTimer;

namespace velto::ui {

// One question of UserPrompts as a dialog: optional icon and pictures side by side, the
// body, and the buttons. Finishes with the pressed button's index, or -1 when dismissed.
// Countdown buttons stay disabled and show the seconds left until their time is up.
class PromptDialog : public VeltoDialog {
    Q_OBJECT
public:
    explicit PromptDialog(app::Prompt prompt, QWidget *parent = nullptr);

    QPushButton *button(int index) const { return m_buttons.value(index); }
    // One second of every running countdown; driven by a one-second timer, and callable
    // directly so tests need not wait.
    void tick();
    void setCountdownTimerEnabled(bool enabled);

    void reject() override;

protected:
    void retranslate() override {}
    void closeEvent(QCloseEvent *event) override;

private:
    void updateButton(int index);

    app::Prompt m_prompt;
    QList<QPushButton *> m_buttons;
    QList<int> m_remaining;
    QTimer *m_timer;
};

} // namespace velto::ui
