/*
 * Supplies the home screen's side of the mission details services: showDetailsOn installs one hook
 * that reads the screen's pixel ratio and one that opens a dialog and waits for its end.
 * showDialog announces the dialog to the registry before the wait and withdraws it afterwards. The
 * registry keeps a list of weak pointers beside its own counter, so a destroyed dialog leaves a
 * null entry but does not lower the count.
 */
#include "ui/mission_details_dialogs.h"

#include "ui/dialogs/dialog_await.h"

#include <algorithm>
#include <utility>

namespace velto {

namespace {

// Shows the dialog and waits for it to close; counts it as open meanwhile.
QCoro::Task<void> showDialog(QPointer<QWidget> homeScreen,
                             QPointer<MissionDetailsDialogRegistry> dialogs,
                             MissionDetailsDialogOptions options, MissionDetailsInput input,
                             PreparedMissionMap prepared)
{
    if (!homeScreen)
        co_return;
    auto *dialog =
        new MissionDetailsDialog(std::move(input), homeScreen, std::move(prepared), options);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (dialogs)
        dialogs->dialogOpened(dialog);
    co_await ui::openAndAwait(dialog);
    // The registry may have been destroyed while the dialog was open, so it is tested again.
    if (dialogs)
        dialogs->dialogClosed(dialog);
}

} // namespace

void MissionDetailsDialogRegistry::dialogOpened(QDialog *dialog)
{
    m_dialogs.append(dialog);
    ++m_openCount;
    emit openCountChanged(m_openCount);
}

void MissionDetailsDialogRegistry::dialogClosed(QDialog *dialog)
{
    m_dialogs.removeAll(dialog);
    m_dialogs.removeAll(nullptr);
    m_openCount = std::max(0, m_openCount - 1);
    emit openCountChanged(m_openCount);
}

bool MissionDetailsDialogRegistry::closeTopMissionDetailsDialogIfOpen()
{
    m_dialogs.removeAll(nullptr);
    if (m_openCount <= 0 || m_dialogs.isEmpty())
        return false;
    // Only asks the dialog to close; dialogClosed lowers the count when the wait in showDialog
    // ends.
    m_dialogs.last()->reject();
    return true;
}

void showDetailsOn(MissionDetailsServices &services, QPointer<QWidget> homeScreen,
                   QPointer<MissionDetailsDialogRegistry> dialogs,
                   MissionDetailsDialogOptions options)
{
    services.devicePixelRatio = [homeScreen] {
        return homeScreen ? homeScreen->devicePixelRatioF() : 1.0;
    };
    services.present = [homeScreen, dialogs, options](MissionDetailsInput input,
                                                      PreparedMissionMap prepared) {
        return showDialog(homeScreen, dialogs, options, std::move(input), std::move(prepared));
    };
}

} // namespace velto
