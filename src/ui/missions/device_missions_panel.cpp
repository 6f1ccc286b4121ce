/*
 * Lays out the device mission column and keeps its buttons, spinner and list area in step with the
 * controller, the model and the running transfers. User actions go from the widgets to the
 * controller; its signals, and the model's reset, come back to refreshState, which works
 * everything out anew from current values. The refresh and transfer flags come from outside
 * through the two setters and are stored for that same calculation. retranslate sets the texts and
 * ends in refreshState, because the list area shows translated text too.
 */
#include "ui/missions/device_missions_panel.h"

#include "app/device_missions/device_mission_list_model.h"
#include "app/device_missions/device_missions_controller.h"
#include "app/mission_lists/mission_list_roles.h"
#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"
#include "ui/missions/mission_context_menu.h"
#include "ui/missions/mission_list_frame.h"
#include "ui/missions/mission_list_header.h"
#include "ui/missions/mission_list_view.h"
#include "ui/missions/panel_header_parts.h"
#include "ui/missions/progress_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kBusyRing = 16;

} // namespace

DeviceMissionsPanel::DeviceMissionsPanel(app::DeviceMissionsController &controller,
                                         app::DeviceMissionListModel &model, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_model(model)
{
    setObjectName(QStringLiteral("deviceMissionsBody"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kGap);

    auto *header = new QHBoxLayout;
    header->setSpacing(2);
    m_title = panelTitle(this, QStringLiteral("deviceMissionsTitle"));
    header->addWidget(m_title);
    header->addSpacing(kGap);
    m_refresh = panelIconButton(this, QStringLiteral("refreshDeviceMissionsButton"),
                                QStringLiteral("refresh"));
    m_sendToLocal =
        panelIconButton(this, QStringLiteral("sendToLocalButton"), QStringLiteral("arrow_forward"));
    header->addWidget(m_refresh);
    header->addWidget(m_sendToLocal);
    header->addSpacing(kGap);
    m_busy = new ProgressRing(kBusyRing, this);
    m_busy->setObjectName(QStringLiteral("deviceMissionsBusy"));
    // The row keeps its height whether the spinner shows or not.
    QSizePolicy keep = m_busy->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_busy->setSizePolicy(keep);
    header->addWidget(m_busy);
    header->addStretch(1);
    column->addLayout(header);

    m_view = new MissionListView(MissionListKind::device);
    m_view->setModel(&m_model);
    m_frame = new MissionListFrame(new MissionListHeader(QStringLiteral("mission")), m_view, this);
    column->addWidget(m_frame, 1);

    // The controller is the connection's context object, so the connection ends if the controller
    // is destroyed before the panel. A click handler cannot await the task, so it is run detached.
    connect(m_refresh, &QToolButton::clicked, &m_controller, [this] {
        runDetached(m_controller.loadMissionsForSelectedDevice(true),
                    QStringLiteral("device missions refresh"));
    });
    connect(m_sendToLocal, &QToolButton::clicked, &m_controller, [this] {
        // The selection is looked up at the moment of the click; without one the click does
        // nothing.
        if (const std::optional<Mission> selected = m_controller.selectedMission())
            m_controller.triggerContextAction(*selected, QStringLiteral("download_kmz"));
    });
    connect(m_view, &MissionListView::rowChosen, &m_controller, [this](const QModelIndex &index) {
        m_controller.selectMission(index.data(app::NameRole).toString());
    });
    connect(m_view, &MissionListView::contextMenuRequested, this,
            &DeviceMissionsPanel::showContextMenu);
    connect(m_view, &MissionListView::localMissionDropped, this,
            &DeviceMissionsPanel::localMissionDropped);
    // A braced list in a for loop needs one common type, so only signals with the same parameters
    // can be added here.
    for (auto signal : {&app::DeviceMissionsController::missionsChanged,
                        &app::DeviceMissionsController::selectionChanged})
        connect(&m_controller, signal, this, &DeviceMissionsPanel::refreshState);
    connect(&m_controller, &app::DeviceMissionsController::loadingChanged, this,
            &DeviceMissionsPanel::refreshState);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &DeviceMissionsPanel::refreshState);
    // Must come last: it uses the widgets made above, and through refreshState it sets the first
    // visible state.
    retranslate();
}

void DeviceMissionsPanel::setDeviceRefreshing(bool refreshing)
{
    m_deviceRefreshing = refreshing;
    refreshState();
}

void DeviceMissionsPanel::setTransfersRunning(bool sending, bool downloading)
{
    m_sending = sending;
    m_downloading = downloading;
    refreshState();
}

void DeviceMissionsPanel::refreshState()
{
    // Worked through for a running download with a device and a selection, and no loading: refresh
    // stays enabled, sending to local is disabled and the spinner shows. A running send or device
    // refresh affects only the spinner.
    const bool hasDevice = m_controller.selectedDevice().has_value();
    const bool loading = m_controller.isLoading();
    m_refresh->setEnabled(hasDevice && !loading);
    m_sendToLocal->setEnabled(hasDevice && m_controller.selectedMission() && !m_downloading &&
                              !loading);
    m_busy->setVisible(m_deviceRefreshing || loading || m_downloading || m_sending);
    // Rows take precedence over loading, so a reload that keeps its rows leaves them on screen.
    // The empty message is used only with no rows and no loading.
    if (m_model.rowCount() > 0)
        m_frame->showRows();
    else if (m_model.isLoading())
        m_frame->showLoading(l10n::tr(QStringLiteral("loadingMissions")));
    else
        m_frame->showMessage(m_model.emptyMessage());
}

void DeviceMissionsPanel::retranslate()
{
    m_title->setText(l10n::tr(QStringLiteral("deviceMissions")));
    m_view->setAccessibleName(m_title->text());
    setButtonTip(m_refresh, QStringLiteral("refreshMission"));
    setButtonTip(m_sendToLocal, QStringLiteral("sendToLocalAdd"));
    m_busy->setAccessibleName(l10n::tr(QStringLiteral("loadingMissions")));
    refreshState();
}

void DeviceMissionsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DeviceMissionsPanel::showContextMenu(const QModelIndex &index, const QPoint &globalPos)
{
    // The selection stays as it was; the menu acts on the row it opened on.
    const auto mission = index.data(app::MissionRole).value<Mission>();
    // m_menu becomes null once the menu is destroyed, so a menu that still exists is closed before
    // its successor opens.
    if (m_menu)
        m_menu->close();
    // The callback may run after the controller is gone, hence the weak pointer. The mission is
    // captured as a copy, so a list reload while the menu is open does not change what the action
    // applies to.
    QPointer<app::DeviceMissionsController> controller(&m_controller);
    m_menu = popUpMissionMenu(this, app::DeviceMissionsController::contextMenuEntries(mission),
                              globalPos, [controller, mission](const QString &value) {
                                  if (controller)
                                      controller->triggerContextAction(mission, value);
                              });
}

} // namespace velto::ui
