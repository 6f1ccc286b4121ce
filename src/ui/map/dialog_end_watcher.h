#pragma once

#include <QDialog>
#include <QObject>

namespace velto {

// Tells a waiting coroutine that a dialog has finished or gone away (its parent closed
// first), whichever comes first; so the wait can never hang.
class DialogEndWatcher : public QObject {
    Q_OBJECT
public:
    explicit DialogEndWatcher(QDialog *dialog)
    {
        connect(dialog, &QDialog::finished, this, &DialogEndWatcher::ended);
        connect(dialog, &QObject::destroyed, this, &DialogEndWatcher::ended);
    }

signals:
    void ended();
};

} // namespace velto
