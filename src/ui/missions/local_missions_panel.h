#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace velto::app {
class LocalLibrary;
class LocalMissionListModel;
} // namespace velto::app

namespace velto::ui {

class MissionListFrame;
class MissionListView;

// The local missions panel: a header row (send to device, refresh, browse, the title with
// the folder as its tooltip) over the card with the local mission list. Rows are chosen,
// their menu opens at the press, they can be dragged onto a device mission, KMZ files
// dropped from the file manager are copied into the folder, and routes of other planners
// (a button, or KML, GPX and CSV files dropped) open the import dialog.
class LocalMissionsPanel : public QWidget {
    Q_OBJECT
public:
    LocalMissionsPanel(app::LocalLibrary &library, app::LocalMissionListModel &model,
                       QWidget *parent = nullptr);

    // What "send to device" needs besides a selected local mission: a device and a device
    // mission chosen and no send running. Unset: never.
    void setSendPrecondition(std::function<bool()> canSend);

    QToolButton *sendButton() const { return m_send; }
    QToolButton *refreshButton() const { return m_refresh; }
    QToolButton *browseButton() const { return m_browse; }
    QToolButton *importRouteButton() const { return m_importRoute; }
    QLabel *title() const { return m_title; }
    MissionListFrame *listFrame() const { return m_frame; }
    MissionListView *view() const { return m_view; }
    // The context menu while it is open.
    QMenu *contextMenu() const { return m_menu; }

public slots:
    // Buttons, title tooltip and the list's state from the library.
    void refreshState();

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void retranslate();
    void showContextMenu(const QModelIndex &index, const QPoint &globalPos);
    void sendSelectedToDevice();

    app::LocalLibrary &m_library;
    app::LocalMissionListModel &m_model;
    std::function<bool()> m_canSend;
    QToolButton *m_send;
    QToolButton *m_refresh;
    QToolButton *m_browse;
    QToolButton *m_importRoute;
    QLabel *m_title;
    MissionListView *m_view;
    MissionListFrame *m_frame;
    QPointer<QMenu> m_menu;
};

} // namespace velto::ui
