#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace velto::app {

// One button of a question. A countdown button shows "<text>" only after `countdownSeconds`
// have passed (the dialog shows the remaining seconds meanwhile) and cannot be pressed
// before.
struct PromptButton {
    QString text;
    bool isDefault = false;
    bool isDestructive = false;
    int countdownSeconds = 0;
    // Text while counting down; "{seconds}" is replaced by the remaining seconds.
    QString countdownText;
};

enum class PromptIcon { none, info, warning, error, success };

// A modal question. `guardKey`, when set, names a dialog kind that is never open twice:
// asking again while one of that kind is open answers -1 at once.
struct Prompt {
    QString guardKey;
    QString title;
    QString body;
    PromptIcon icon = PromptIcon::none;
    QList<PromptButton> buttons;
    // 0 = the dialog's own width.
    int widthPx = 0;
    // False: clicking beside the dialog or pressing Escape does not close it.
    bool dismissable = true;
    // Optional pictures shown side by side above the body, left to right.
    QList<QImage> pictures;
};

enum class NoticeKind { info, success, error };

// Every question to the user goes through this seam: the window implements it with
// dialogs, tests with scripted answers that record what was asked. Methods are called
// on the GUI thread.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // The index of the pressed button, or -1 when the dialog was dismissed (or refused by
    // its guard).
    virtual QCoro::Task<int> ask(Prompt prompt) = 0;

    // A transient notice (a snack bar) shown for `durationMs`; does not wait.
    virtual void notify(QString text, NoticeKind kind, int durationMs) = 0;

    // The platform's folder picker; empty when cancelled.
    virtual QCoro::Task<QString> chooseFolder(QString title, QString startFolder) = 0;
};

} // namespace velto::app
