#pragma once

#include "app/user_prompts.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

namespace velto::ui {

class SnackBar;

// UserPrompts with the window's dialogs: questions are window-modal dialogs awaited
// without a nested event loop, notices float as a snack bar, folders come from the
// platform's picker. A question of a guarded kind that is already open is answered -1.
class DialogUserPrompts : public app::UserPrompts {
public:
    explicit DialogUserPrompts(QWidget *window);
    ~DialogUserPrompts() override;

    QCoro::Task<int> ask(app::Prompt prompt) override;
    void notify(QString text, app::NoticeKind kind, int durationMs) override;
    QCoro::Task<QString> chooseFolder(QString title, QString startFolder) override;
    QCoro::Task<QString> chooseFile(QString title, QString startFolder, QString filter) override;
    QCoro::Task<int> choose(app::Prompt prompt, QList<app::PromptChoice> choices,
                            int confirmButton) override;

    // The notice on screen ("" when none), for tests and accessibility checks.
    QString visibleNotice() const;

private:
    QCoro::Task<int> runDialog(app::Prompt prompt, QList<app::PromptChoice> choices,
                               int confirmButton);

    QPointer<QWidget> m_window;
    SnackBar *m_snackBar;
    QSet<QString> m_openGuards;
};

} // namespace velto::ui
