#include "ui/home/transfer_wiring.h"

#include "app/transfers/release_before_download.h"
#include "app/transfers/transfer_controller.h"
#include "platform/error_hooks.h"
#include "ui/external_url.h"
#include "ui/home/home_toolbar.h"
#include "ui/home/mission_panels.h"
#include "ui/home/transfer_strip.h"
#include "ui/main_window.h"

namespace velto::ui {

void connectTransfers(app::TransferController &transfers, MissionPanels &missions,
                      MainWindow &window)
{
    QObject::connect(&missions, &MissionPanels::localMissionDropped, &transfers,
                     &app::TransferController::onLocalMissionDropped);
    QObject::connect(&transfers, &app::TransferController::transferStepChanged,
                     &missions.deviceModel(), &app::DeviceMissionListModel::setRowActivity);
    const auto running = [&transfers, &missions] {
        missions.setTransfersRunning(transfers.isSendingMission(),
                                     transfers.isDownloadingMission());
    };
    QObject::connect(&transfers, &app::TransferController::sendingChanged, &missions, running);
    QObject::connect(&transfers, &app::TransferController::downloadingChanged, &missions, running);

    window.addStripBelowBanner(new TransferStrip(transfers, &window));

    HomeToolbar *toolbar = window.toolbar();
    app::DjiFlyCheck &djiFly = transfers.djiFlyCheck();
    QObject::connect(&djiFly, &app::DjiFlyCheck::stateChanged, toolbar,
                     &HomeToolbar::setDjiFlyCheckState);
    QObject::connect(toolbar, &HomeToolbar::djiFlyStateRequested, &djiFly, [&djiFly] {
        runDetached(djiFly.showDjiFlyStateDialog(), QStringLiteral("DJI Fly state dialog"));
    });
    toolbar->setDjiFlyCheckState(djiFly.state());
}

void openTransferAddress(TransportRegistry &registry, const QString &address)
{
    app::releaseTransportsBeforeDownloadPage(registry, address);
    openExternalUrl(address);
}

} // namespace velto::ui
