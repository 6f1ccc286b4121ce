#include "ui/missions/local_missions_panel.h"
#include "ui/plain_tool_tip.h"

#include "app/library/local_library.h"
#include "app/library/local_mission_list_model.h"
#include "app/library/send_refusal.h"
#include "app/mission_lists/mission_list_roles.h"
#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"
#include "ui/missions/mission_context_menu.h"
#include "ui/missions/mission_list_frame.h"
#include "ui/missions/mission_list_header.h"
#include "ui/missions/mission_list_view.h"
#include "ui/missions/panel_header_parts.h"
#include "ui/route_import/route_import_flow.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 8;

// The files of a drop from outside the window; rows of this list dragged back carry their
// own type and are not files to add.
QStringList droppedFiles(const QMimeData *mime)
{
    QStringList paths;
    if (!mime->hasUrls() || mime->hasFormat(MissionListView::kLocalMissionMimeType))
        return paths;
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

QCoro::Task<void> addFiles(QPointer<app::LocalLibrary> library, QStringList paths)
{
    if (!library)
        co_return;
    co_await library->addDroppedFiles(paths);
}

// Routes of other planners go to the import dialog, everything else to the folder as before.
QCoro::Task<void> takeDrop(QPointer<QWidget> panel, QPointer<app::LocalLibrary> library,
                           QStringList paths)
{
    QStringList routes;
    QStringList others;
    for (const QString &path : std::as_const(paths))
        (isRouteFileToImport(path) ? routes : others).append(path);
    if (!others.isEmpty())
        co_await addFiles(library, others);
    if (!routes.isEmpty())
        co_await importRoutesIntoLibrary(panel, library, routes);
}

} // namespace

LocalMissionsPanel::LocalMissionsPanel(app::LocalLibrary &library,
                                       app::LocalMissionListModel &model, QWidget *parent)
    : QWidget(parent)
    , m_library(library)
    , m_model(model)
{
    setObjectName(QStringLiteral("localMissionsBody"));
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kGap);

    auto *header = new QHBoxLayout;
    header->setSpacing(2);
    header->addStretch(1);
    m_send =
        panelIconButton(this, QStringLiteral("sendToDeviceButton"), QStringLiteral("arrow_back"));
    m_refresh =
        panelIconButton(this, QStringLiteral("refreshLocalButton"), QStringLiteral("refresh"));
    m_browse = panelIconButton(this, QStringLiteral("browseLocalFolderButton"),
                               QStringLiteral("folder_open"));
    m_importRoute =
        panelIconButton(this, QStringLiteral("importRouteButton"), QStringLiteral("map"));
    header->addWidget(m_send);
    header->addWidget(m_refresh);
    header->addWidget(m_browse);
    header->addWidget(m_importRoute);
    header->addSpacing(kGap);
    m_title = panelTitle(this, QStringLiteral("localMissionsTitle"));
    header->addWidget(m_title);
    column->addLayout(header);

    m_view = new MissionListView(MissionListKind::local);
    m_view->setModel(&m_model);
    m_frame = new MissionListFrame(new MissionListHeader(QStringLiteral("file")), m_view, this);
    column->addWidget(m_frame, 1);

    connect(m_send, &QToolButton::clicked, this, &LocalMissionsPanel::sendSelectedToDevice);
    connect(m_refresh, &QToolButton::clicked, &m_library, [this] {
        runDetached(m_library.scanLocalMissions(), QStringLiteral("local missions refresh"));
    });
    connect(m_browse, &QToolButton::clicked, &m_library, [this] {
        runDetached(m_library.browseLocalFolder(l10n::tr(QStringLiteral("browseLocalFolder"))),
                    QStringLiteral("local folder choice"));
    });
    connect(m_importRoute, &QToolButton::clicked, &m_library, [this] {
        runDetached(chooseAndImportRoute(this, &m_library), QStringLiteral("route import"));
    });
    connect(m_view, &MissionListView::rowChosen, &m_library, [this](const QModelIndex &index) {
        m_library.selectMission(index.data(app::PathRole).toString());
    });
    connect(m_view, &MissionListView::contextMenuRequested, this,
            &LocalMissionsPanel::showContextMenu);
    for (auto signal : {&app::LocalLibrary::missionsChanged, &app::LocalLibrary::selectionChanged,
                        &app::LocalLibrary::folderPathChanged})
        connect(&m_library, signal, this, &LocalMissionsPanel::refreshState);
    connect(&m_library, &app::LocalLibrary::scanningChanged, this,
            &LocalMissionsPanel::refreshState);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &LocalMissionsPanel::refreshState);
    retranslate();
}

void LocalMissionsPanel::setSendPrecondition(std::function<bool()> canSend)
{
    m_canSend = std::move(canSend);
    refreshState();
}

void LocalMissionsPanel::refreshState()
{
    const std::optional<app::LocalMission> selected = m_library.selectedMission();
    const std::optional<QString> refusal =
        selected ? app::sendRefusalReason(*selected) : std::nullopt;
    m_send->setEnabled(selected && !refusal && m_canSend && m_canSend());
    // The button keeps its name; its tooltip says why it cannot be used.
    const QString action = l10n::tr(QStringLiteral("sendToDeviceOverwrite"));
    m_send->setToolTip(refusal ? *refusal : action);
    m_send->setAccessibleName(action);
    m_send->setAccessibleDescription(refusal.value_or(QString()));
    m_refresh->setEnabled(!m_library.isScanning());
    const std::optional<QString> folder = m_library.folderPath();
    m_importRoute->setEnabled(folder && !folder->isEmpty());
    m_title->setToolTip(folder && !folder->isEmpty() ? plainToolTip(*folder)
                                                     : l10n::tr(QStringLiteral("noLocalFolder")));
    if (m_model.rowCount() > 0)
        m_frame->showRows();
    else
        m_frame->showMessage(l10n::tr(QStringLiteral("noKmz")));
}

void LocalMissionsPanel::retranslate()
{
    setButtonTip(m_refresh, QStringLiteral("refreshLocalMissions"));
    setButtonTip(m_browse, QStringLiteral("browseLocalFolder"));
    setButtonTip(m_importRoute, QStringLiteral("importRoute"));
    m_title->setText(l10n::tr(QStringLiteral("localMissions")));
    m_view->setAccessibleName(m_title->text());
    refreshState();
}

void LocalMissionsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LocalMissionsPanel::sendSelectedToDevice()
{
    const std::optional<app::LocalMission> selected = m_library.selectedMission();
    if (!selected || !m_canSend || !m_canSend())
        return;
    runDetached(m_library.triggerContextAction(*selected, QStringLiteral("send_to_device")),
                QStringLiteral("send to device"));
}

void LocalMissionsPanel::showContextMenu(const QModelIndex &index, const QPoint &globalPos)
{
    const auto mission = index.data(app::MissionRole).value<app::LocalMission>();
    // The row is selected before its menu opens.
    m_library.selectMission(mission.path);
    if (m_menu)
        m_menu->close();
    QPointer<app::LocalLibrary> library(&m_library);
    m_menu = popUpMissionMenu(this, app::LocalLibrary::contextMenuEntries(mission), globalPos,
                              [library, mission](const QString &value) {
                                  if (library)
                                      runDetached(library->triggerContextAction(mission, value),
                                                  QStringLiteral("local mission menu"));
                              });
}

void LocalMissionsPanel::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void LocalMissionsPanel::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void LocalMissionsPanel::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedFiles(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    runDetached(takeDrop(this, &m_library, paths), QStringLiteral("dropped files"));
}

} // namespace velto::ui
