#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace velto::app {
class DeviceMissionsController;
class DeviceMissionListModel;
} // namespace velto::app

namespace velto::ui {

class MissionListFrame;
class MissionListView;
class ProgressRing;

// The device missions panel: a header row (the title, refresh with a forced preview
// refresh, send to local missions, and a spinner while anything runs on the device) over
// the card with the device mission list in its loading, empty or rows state. A local
// mission row dropped on a device row is reported, not acted on.
class DeviceMissionsPanel : public QWidget {
    Q_OBJECT
public:
    DeviceMissionsPanel(app::DeviceMissionsController &controller,
                        app::DeviceMissionListModel &model, QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QToolButton *refreshButton() const { return m_refresh; }
    QToolButton *sendToLocalButton() const { return m_sendToLocal; }
    ProgressRing *busyIndicator() const { return m_busy; }
    MissionListFrame *listFrame() const { return m_frame; }
    MissionListView *view() const { return m_view; }
    QMenu *contextMenu() const { return m_menu; }

public slots:
    void setDeviceRefreshing(bool refreshing);
    // The transfer flow's state: a send (overwrite) or a download runs.
    void setTransfersRunning(bool sending, bool downloading);
    void refreshState();

signals:
    void localMissionDropped(const QString &localPath, const QString &deviceUuid);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showContextMenu(const QModelIndex &index, const QPoint &globalPos);

    app::DeviceMissionsController &m_controller;
    app::DeviceMissionListModel &m_model;
    QLabel *m_title;
    QToolButton *m_refresh;
    QToolButton *m_sendToLocal;
    ProgressRing *m_busy;
    MissionListView *m_view;
    MissionListFrame *m_frame;
    QPointer<QMenu> m_menu;
    bool m_deviceRefreshing = false;
    bool m_sending = false;
    bool m_downloading = false;
};

} // namespace velto::ui
