#pragma once

#include "app/transfers/dji_fly_check_state.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace velto::app {
class DeviceController;
class HomeController;
class UsbWatcher;
} // namespace velto::app

namespace velto::ui {

class DeviceSelector;

// The home screen's 72-pixel toolbar: application icon, refresh, device selector, the
// readability / connected / DJI Fly indicators, and at the right end connection help and
// the log toggle. Which controls show follows the controllers; call update() after a change
// the controllers do not signal.
class HomeToolbar : public QWidget {
    Q_OBJECT
public:
    HomeToolbar(app::DeviceController &devices, app::UsbWatcher &watcher, app::HomeController &home,
                QWidget *parent = nullptr);

    static constexpr int kHeight = 72;

    void setDjiFlyCheckState(app::DjiFlyCheckState state);
    app::DjiFlyCheckState djiFlyCheckState() const { return m_djiFlyState; }

    QToolButton *aboutButton() const { return m_about; }
    QToolButton *refreshButton() const { return m_refresh; }
    DeviceSelector *deviceSelector() const { return m_selector; }
    QToolButton *readabilityIndicator() const { return m_readability; }
    QToolButton *connectedIndicator() const { return m_connected; }
    QToolButton *djiFlyIndicator() const { return m_djiFly; }
    QToolButton *connectionHelpButton() const { return m_help; }
    QToolButton *logToggle() const { return m_logToggle; }

public slots:
    void refreshState();

signals:
    void aboutRequested();
    void connectionHelpRequested();
    void readabilityInfoRequested();
    void djiFlyStateRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    QToolButton *iconButton(const QString &objectName);
    void retranslate();

    app::DeviceController &m_devices;
    app::UsbWatcher &m_watcher;
    app::HomeController &m_home;
    app::DjiFlyCheckState m_djiFlyState = app::DjiFlyCheckState::hidden;

    QToolButton *m_about;
    QToolButton *m_refresh;
    DeviceSelector *m_selector;
    QToolButton *m_readability;
    QToolButton *m_connected;
    QToolButton *m_djiFly;
    QToolButton *m_help;
    QToolButton *m_logToggle;
};

} // namespace velto::ui
