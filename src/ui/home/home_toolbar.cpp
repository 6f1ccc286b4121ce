#include "ui/home/home_toolbar.h"

#include "app/devices/device_controller.h"
#include "app/devices/usb_watcher.h"
#include "app/home/home_controller.h"
#include "l10n/app_localizations.h"
#include "ui/home/device_selector.h"
#include "ui/icons.h"
#include "ui/plain_tool_tip.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace velto::ui {

namespace {

void setTip(QToolButton *button, const QString &key)
{
    const QString text = l10n::tr(key);
    button->setToolTip(text);
    button->setAccessibleName(text);
}

} // namespace

HomeToolbar::HomeToolbar(app::DeviceController &devices, app::UsbWatcher &watcher,
                         app::HomeController &home, QWidget *parent)
    : QWidget(parent)
    , m_devices(devices)
    , m_watcher(watcher)
    , m_home(home)
{
    setObjectName(QStringLiteral("toolbar"));
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);

    m_about = iconButton(QStringLiteral("aboutButton"));
    m_about->setIcon(appIcon());
    m_about->setIconSize(QSize(44, 44));
    connect(m_about, &QToolButton::clicked, this, &HomeToolbar::aboutRequested);

    m_refresh = iconButton(QStringLiteral("refreshButton"));
    m_refresh->setIcon(materialIcon(QStringLiteral("refresh"), themeColors().onSurface));
    connect(m_refresh, &QToolButton::clicked, &m_devices, &app::DeviceController::pressRefresh);

    m_selector = new DeviceSelector(this);
    connect(m_selector, &DeviceSelector::deviceChosen, &m_devices,
            &app::DeviceController::chooseDevice);

    m_readability = iconButton(QStringLiteral("readabilityIndicator"));
    m_readability->setIcon(materialIcon(QStringLiteral("error"), themeColors().error));
    connect(m_readability, &QToolButton::clicked, this, &HomeToolbar::readabilityInfoRequested);

    m_connected = iconButton(QStringLiteral("connectedIndicator"));
    m_connected->setIcon(materialIcon(QStringLiteral("check_circle"), themeColors().success));
    m_connected->setCursor(Qt::ArrowCursor);

    m_djiFly = iconButton(QStringLiteral("djiFlyIndicator"));
    connect(m_djiFly, &QToolButton::clicked, this, &HomeToolbar::djiFlyStateRequested);

    m_help = iconButton(QStringLiteral("connectionHelpButton"));
    m_help->setIcon(materialIcon(QStringLiteral("help"), themeColors().onSurface));
    connect(m_help, &QToolButton::clicked, this, &HomeToolbar::connectionHelpRequested);

    m_logToggle = iconButton(QStringLiteral("logToggle"));
    connect(m_logToggle, &QToolButton::clicked, &m_home, &app::HomeController::toggleLogs);

    for (QWidget *w : {static_cast<QWidget *>(m_about), static_cast<QWidget *>(m_refresh),
                       static_cast<QWidget *>(m_selector), static_cast<QWidget *>(m_readability),
                       static_cast<QWidget *>(m_connected), static_cast<QWidget *>(m_djiFly)})
        row->addWidget(w, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_help);
    row->addWidget(m_logToggle);

    connect(&m_devices, &app::DeviceController::devicesChanged, this, &HomeToolbar::refreshState);
    connect(&m_devices, &app::DeviceController::connectionHintsChanged, this,
            &HomeToolbar::refreshState);
    connect(&m_devices, &app::DeviceController::refreshingChanged, this,
            &HomeToolbar::refreshState);
    connect(&m_devices, &app::DeviceController::smartModeChanged, this, &HomeToolbar::refreshState);
    connect(&m_watcher, &app::UsbWatcher::pausedChanged, this, &HomeToolbar::refreshState);
    connect(&m_watcher, &app::UsbWatcher::enabledChanged, this, &HomeToolbar::refreshState);
    connect(&m_home, &app::HomeController::showLogsChanged, this, &HomeToolbar::refreshState);
    retranslate();
}

QToolButton *HomeToolbar::iconButton(const QString &objectName)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void HomeToolbar::setDjiFlyCheckState(app::DjiFlyCheckState state)
{
    if (m_djiFlyState == state)
        return;
    m_djiFlyState = state;
    refreshState();
}

void HomeToolbar::refreshState()
{
    const bool smart = m_devices.smartMode();
    const bool refreshing = m_devices.isRefreshing();
    const auto &selected = m_devices.selectedDevice();
    const bool unreadable = m_devices.selectedDeviceHasReadabilityIssue();

    m_refresh->setVisible(!smart || !m_watcher.isEnabled() || m_watcher.isPaused());
    m_refresh->setEnabled(!refreshing);

    const QList<Device> entries = m_devices.devicesForCurrentMode();
    QStringList labels;
    for (const Device &device : entries)
        labels << m_devices.selectorLabel(device);
    m_selector->setEntries(entries, labels, m_devices.dropdownSelectedDevice(), !refreshing);

    m_readability->setVisible(unreadable);
    const bool adb = selected && selected->connectionType == ConnectionType::adb;
    const bool mtp = selected && selected->connectionType == ConnectionType::mtp;
    // A device the transports saw but could not list (an unauthorized phone, a USB device
    // without permission) turns the indicator into a warning whose tip says what to do.
    const QStringList hints = m_devices.connectionHints();
    const bool connected = adb || mtp;
    const bool hinted = !hints.isEmpty() && !connected;
    m_connected->setVisible(!unreadable && (connected || hinted));
    m_connected->setIcon(hinted
                             ? materialIcon(QStringLiteral("error"), themeColors().warning)
                             : materialIcon(QStringLiteral("check_circle"), themeColors().success));
    if (hinted) {
        // The hints can name a device as the device names itself: never markup.
        const QString text = hints.join(QLatin1Char('\n'));
        m_connected->setToolTip(plainToolTip(text));
        m_connected->setAccessibleName(text);
    } else {
        setTip(m_connected, mtp ? QStringLiteral("mtpConnected") : QStringLiteral("adbConnected"));
    }

    const bool djiOpen = m_djiFlyState == app::DjiFlyCheckState::open;
    m_djiFly->setVisible(selected && !unreadable && m_djiFlyState != app::DjiFlyCheckState::hidden);
    // Outline glyphs are not packaged; the filled error and help glyphs stand for them.
    m_djiFly->setIcon(materialIcon(djiOpen ? QStringLiteral("error") : QStringLiteral("help"),
                                   themeColors().warning));
    setTip(m_djiFly, djiOpen ? QStringLiteral("djiFlyDetectedOpen")
                             : QStringLiteral("djiFlyStateCannotVerify"));

    m_help->setVisible(!smart);
    m_logToggle->setVisible(!smart);
    const bool logsShown = m_home.showLogs();
    m_logToggle->setIcon(
        materialIcon(logsShown ? QStringLiteral("visibility_off") : QStringLiteral("visibility"),
                     themeColors().onSurface));
    setTip(m_logToggle, logsShown ? QStringLiteral("hideLogs") : QStringLiteral("showLogs"));
}

void HomeToolbar::retranslate()
{
    setTip(m_about, QStringLiteral("about"));
    setTip(m_refresh, QStringLiteral("refreshDevices"));
    setTip(m_readability, QStringLiteral("mtpNotReadableShort"));
    setTip(m_help, QStringLiteral("connectionHelp"));
    refreshState();
}

void HomeToolbar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velto::ui
