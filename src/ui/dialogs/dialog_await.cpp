#include "ui/dialogs/dialog_await.h"

#include <qcoro/qcorosignal.h>

#include <memory>

namespace velto::ui {

DialogEndWatcher::DialogEndWatcher(QDialog *dialog, int resultIfGone)
{
    connect(dialog, &QDialog::finished, this, &DialogEndWatcher::end);
    connect(dialog, &QObject::destroyed, this, [this, resultIfGone] { end(resultIfGone); });
}

void DialogEndWatcher::end(int result)
{
    // finished and then destroyed both arrive for a dialog deleted on close; a second
    // queued resume would reach a frame that has already moved on.
    if (m_ended)
        return;
    m_ended = true;
    emit ended(result);
}

QCoro::Task<int> openAndAwait(QDialog *dialog, int resultIfGone)
{
    auto watcher = std::make_unique<DialogEndWatcher>(dialog, resultIfGone);
    dialog->open();
    const int result = co_await qCoro(watcher.get(), &DialogEndWatcher::ended);
    co_return result;
}

} // namespace velto::ui
