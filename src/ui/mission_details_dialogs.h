#pragma once

// The home screen's side of "Details": the open details dialogs, and the presenter the
// details operations (app/details/mission_details_opener.h) show their result through.

#include "app/details/mission_details_opener.h"
#include "ui/mission_details_dialog.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>

namespace velto {

// The open details dialogs of a home screen, newest last.
class MissionDetailsDialogRegistry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int openCount() const { return m_openCount; }
    void dialogOpened(QDialog *dialog);
    // Never takes the count below 0.
    void dialogClosed(QDialog *dialog);

    // Closes the newest open dialog; false (nothing changes) when none is open. The main
    // window calls this on close and cancels its own close when it answers true.
    bool closeTopMissionDetailsDialogIfOpen();

signals:
    void openCountChanged(int count);

private:
    int m_openCount = 0;
    QList<QPointer<QDialog>> m_dialogs;
};

// Shows each mission in a MissionDetailsDialog parented to `homeScreen` (gone: nothing is
// shown) and counted in `dialogs` while it is open; the pins are prepared for the home
// screen's pixel ratio.
void showDetailsOn(MissionDetailsServices &services, QPointer<QWidget> homeScreen,
                   QPointer<MissionDetailsDialogRegistry> dialogs,
                   MissionDetailsDialogOptions options = {});

} // namespace velto
