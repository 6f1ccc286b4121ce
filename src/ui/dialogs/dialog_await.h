#pragma once

#include <QDialog>
#include <QObject>
#include <qcoro/qcorotask.h>

namespace velto::ui {

// Tells a waiting coroutine, once, that a dialog has finished (with its result) or gone
// away before answering (with `resultIfGone`), whichever comes first.
//
// It exists because a coroutine must never await a signal of the dialog itself: QCoro
// resumes through a call queued on the sender, and a dialog that deletes itself on close
// (Qt::WA_DeleteOnClose, or its parent closing) takes that queued call with it, so the
// coroutine would never resume. The watcher lives in the awaiting frame instead.
class DialogEndWatcher : public QObject {
    Q_OBJECT
public:
    DialogEndWatcher(QDialog *dialog, int resultIfGone);

signals:
    void ended(int result);

private:
    void end(int result);

    bool m_ended = false;
};

// Opens the dialog window-modally and waits for its answer without a nested event loop.
// Never hangs: a dialog destroyed before answering (its parent window closed) gives
// `resultIfGone`. The dialog is not deleted here; the caller reads what it needs and then
// calls deleteLater().
QCoro::Task<int> openAndAwait(QDialog *dialog, int resultIfGone = QDialog::Rejected);

} // namespace velto::ui
