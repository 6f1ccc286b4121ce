#pragma once

#include "app/live_prompt.h"
#include "app/pending_picture.h"

#include <QImage>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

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
    // Shown but not pressable (an action that cannot run now).
    bool enabled = true;
    // Pressing it tells the prompt's `live` state and leaves the question open until the
    // flow finishes it (a setup that shows its progress in the same dialog).
    bool keepsOpen = false;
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
    // The previews and the body scroll when the screen is too short for them, instead of
    // pushing the buttons off it.
    bool scrollable = false;
    // False: clicking beside the dialog or pressing Escape does not close it.
    bool dismissable = true;
    // Optional labelled previews shown side by side above the body, left to right; each may
    // still be loading when the question opens.
    QList<PromptPreview> previews;
    // Shown between the previews (an arrow telling which way the data goes); empty: none.
    QString picturesSeparator;
    // Texts and button states that change while the question is open; none: fixed.
    std::shared_ptr<LivePrompt> live;
    // Optional link-styled button under the body: pressing it runs `onLink` and leaves the
    // question open.
    QString linkText;
    std::function<void()> onLink;
};

// One item of a choice among items with pictures (choose()).
struct PromptChoice {
    QString title;
    QString detail;
    QImage picture;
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

    // The platform's picker of one existing file matching `filter` ("Routes (*.kml *.gpx)");
    // empty when cancelled.
    virtual QCoro::Task<QString> chooseFile(QString title, QString startFolder, QString filter) = 0;

    // One of `choices`, shown as a list of pictures with their texts under the prompt's
    // title and body, confirmed with the prompt's buttons: the chosen item's index when the
    // button at `confirmButton` was pressed with an item selected, else -1.
    virtual QCoro::Task<int> choose(Prompt prompt, QList<PromptChoice> choices,
                                    int confirmButton) = 0;
};

} // namespace velto::app
