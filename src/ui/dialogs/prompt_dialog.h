#pragma once

#include "app/user_prompts.h"
#include "ui/dialogs/velto_dialog.h"

#include <QList>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace velto::ui {

class LargePreviewCard;

// One question of UserPrompts as a dialog: optional labelled previews side by side (each
// filling in when its picture arrives), an optional icon, the body, and the buttons. Finishes with
// the pressed button's index, or -1 when dismissed. Countdown buttons stay disabled and show the
// seconds left until their time is up.
class PromptDialog : public VeltoDialog {
    Q_OBJECT
public:
    // With `choices`, a list of them (picture and texts) shows under the body; the dialog then
    // finishes with the chosen row when `confirmButton` is pressed (that button is enabled
    // only while a row is selected), and -1 otherwise.
    explicit PromptDialog(app::Prompt prompt, QWidget *parent = nullptr,
                          QList<app::PromptChoice> choices = {}, int confirmButton = -1);

    QPushButton *button(int index) const { return m_buttons.value(index); }
    QPushButton *linkButton() const { return m_link; }
    QListWidget *choiceList() const { return m_choices; }
    const QList<LargePreviewCard *> &previewCards() const { return m_cards; }
    QLabel *bodyLabel() const { return m_body; }
    // The spinner row under the body of a question with live state; null otherwise.
    QWidget *busyRow() const { return m_busyRow; }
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
    void addPictures(QVBoxLayout *column);
    void addBusyRow(int indentPx);
    void applyLiveState();
    bool liveButtonsEnabled() const;
    void addChoices(const QList<app::PromptChoice> &choices);
    void finishWith(int index);
    int chosenRow() const; // the selected choice, -1 for none

    app::Prompt m_prompt;
    QList<QPushButton *> m_buttons;
    QList<int> m_remaining;
    QTimer *m_timer;
    QPushButton *m_link = nullptr;
    QListWidget *m_choices = nullptr;
    QLabel *m_body = nullptr;
    QWidget *m_busyRow = nullptr;
    QLabel *m_busyText = nullptr;
    QList<LargePreviewCard *> m_cards;
    int m_confirmButton = -1;
};

} // namespace velto::ui
