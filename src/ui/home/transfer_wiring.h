#pragma once

#include <QString>

namespace velto {
class TransportRegistry;
namespace app {
class TransferController;
}
} // namespace velto

namespace velto::ui {

class MainWindow;
class MissionPanels;

// Connects the transfer flows to the window: a local mission dropped on a device mission,
// the step shown on the target's row and in the transfer strip (with its Cancel), the
// panels' enabled rules while a transfer runs, and the toolbar's DJI Fly indicator with
// its dialog. All must outlive the connections' use.
void connectTransfers(app::TransferController &transfers, MissionPanels &missions,
                      MainWindow &window);

// Opens an address from the transfer gates in the browser (checked like every address the
// window opens). A download page first lets an idle adb server stop, so an installer can
// replace the tools.
void openTransferAddress(TransportRegistry &registry, const QString &address);

} // namespace velto::ui
