#include "ui/main_window.h"

#include "app/devices/device_controller.h"
#include "app/devices/machine_readiness.h"
#include "app/devices/usb_watcher.h"
#include "app/home/home_controller.h"
#include "app/home/log_console.h"
#include "app/service/update_checker.h"
#include "l10n/app_localizations.h"
#include "platform/app_paths.h"
#include "platform/error_hooks.h"
#include "platform/startup_diagnostics.h"
#include "ui/dialog_user_prompts.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/connection_guide_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/dialogs/text_document_dialog.h"
#include "ui/home/home_status_bar.h"
#include "ui/home/home_toolbar.h"
#include "ui/home/log_console_view.h"
#include "ui/home/mission_panel_placeholder.h"
#include "ui/home/update_banner.h"
#include "ui/home/user_activity_filter.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, themeColors().outline);
    line->setPalette(palette);
    return line;
}

template <typename Dialog> void openOwned(Dialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace

MainWindow::MainWindow(TransportRegistry &registry, app::Preferences &preferences,
                       l10n::LocaleSettingsController &locale, HomeScreen screen, QWidget *parent)
    : QMainWindow(parent)
    , m_registry(registry)
    , m_preferences(preferences)
    , m_locale(locale)
    , m_screen(screen)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("VeltoLink"));
    resize(1200, 800);
    m_prompts = std::make_unique<DialogUserPrompts>(this);

#ifndef Q_OS_WIN
    // The desktops' quit key, Ctrl+Q (Windows has none: Alt+F4 closes the window there):
    // the same exit as the close button.
    auto *quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
#endif

    auto *root = new QWidget(this);
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolbar = new HomeToolbar(screen.devices, screen.watcher, screen.home, root);
    connect(m_toolbar, &HomeToolbar::aboutRequested, this, &MainWindow::showNativeAboutPanel);
    connect(m_toolbar, &HomeToolbar::connectionHelpRequested, this,
            &MainWindow::showConnectionHelpDialog);
    column->addWidget(m_toolbar);

    m_bannerSlot = new QWidget(root);
    m_bannerSlot->setObjectName(QStringLiteral("bannerSlot"));
    auto *bannerLayout = new QVBoxLayout(m_bannerSlot);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    m_bannerSlot->hide();
    column->addWidget(m_bannerSlot);
    column->addWidget(divider(root));

    auto *workArea = new QWidget(root);
    workArea->setObjectName(QStringLiteral("workArea"));
    auto *panels = new QHBoxLayout(workArea);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);
    m_devicePanel = new MissionPanelPlaceholder("deviceMissions",
                                                QStringLiteral("deviceMissionsPanel"), workArea);
    m_localPanel = new MissionPanelPlaceholder("localMissions",
                                               QStringLiteral("localMissionsPanel"), workArea);
    auto *between = divider(workArea);
    between->setMinimumHeight(0);
    between->setMaximumHeight(QWIDGETSIZE_MAX);
    between->setFixedWidth(1);
    // Equal stretch and an ignored size hint keep both panels at the same width.
    for (QWidget *panel :
         {static_cast<QWidget *>(m_devicePanel), static_cast<QWidget *>(m_localPanel)})
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    panels->addWidget(m_devicePanel, 1);
    panels->addWidget(between);
    panels->addWidget(m_localPanel, 1);
    column->addWidget(workArea, 1);

    m_consoleDivider = divider(root);
    column->addWidget(m_consoleDivider);
    m_console = new LogConsoleView(
        screen.console,
        [this](const QString &text) {
            m_prompts->notify(text, app::NoticeKind::info, LogConsoleView::kCopiedNoteMs);
        },
        root);
    column->addWidget(m_console);
    m_statusDivider = divider(root);
    column->addWidget(m_statusDivider);
    m_statusBar = new HomeStatusBar(root);
    column->addWidget(m_statusBar);
    setCentralWidget(root);

    connect(&screen.devices, &app::DeviceController::devicesChanged, this,
            &MainWindow::refreshRegions);
    connect(&screen.devices, &app::DeviceController::smartModeChanged, this,
            &MainWindow::refreshRegions);
    connect(&screen.home, &app::HomeController::showLogsChanged, this, &MainWindow::refreshRegions);
    connect(&screen.home, &app::HomeController::localFolderChanged, m_statusBar,
            &HomeStatusBar::setLocalPath);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, &screen.home,
            &app::HomeController::onApplicationStateChanged);

    m_activityFilter = new UserActivityFilter(
        [watcher = QPointer<app::UsbWatcher>(&screen.watcher)] {
            if (watcher)
                watcher->markUserActivity();
        },
        this);
    qApp->installEventFilter(m_activityFilter);

    retranslate();
    refreshRegions();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(m_activityFilter);
    m_screen.home.dispose();
}

QToolButton *MainWindow::aboutButton() const
{
    return m_toolbar->aboutButton();
}

void MainWindow::attachUpdateBanner(app::UpdateChecker &checker)
{
    if (m_updateBanner)
        return;
    m_updateBanner = new UpdateBanner(checker, m_bannerSlot);
    m_bannerSlot->layout()->addWidget(m_updateBanner);
    const auto follow = [this, &checker] {
        m_bannerSlot->setVisible(checker.bannerState() != app::UpdateChecker::BannerState::none);
    };
    connect(&checker, &app::UpdateChecker::bannerChanged, this, follow);
    follow();
}

void MainWindow::addStripBelowBanner(QWidget *strip)
{
    auto *column = static_cast<QVBoxLayout *>(centralWidget()->layout());
    column->insertWidget(column->indexOf(m_bannerSlot) + 1, strip);
}

void MainWindow::refreshRegions()
{
    const bool manual = !m_screen.devices.smartMode();
    m_consoleDivider->setVisible(manual && m_screen.home.showLogs());
    m_console->setVisible(manual && m_screen.home.showLogs());
    m_statusDivider->setVisible(manual);
    m_statusBar->setVisible(manual);
    m_statusBar->setDeviceCount(int(m_screen.devices.devices().size()));
    m_toolbar->refreshState();
}

void MainWindow::showNativeAboutPanel()
{
    auto *dialog = new AboutDialog(this);
    connect(dialog, &QDialog::finished, this, [this](int result) {
        if (result == AboutDialog::changeLogChosen)
            showChangeLogDialog();
        else if (result == AboutDialog::settingsChosen)
            showSettingsDialog();
    });
    openOwned(dialog);
}

void MainWindow::showChangeLogDialog()
{
    openOwned(TextDocumentDialog::changeLog(this));
}

void MainWindow::showSettingsDialog()
{
    openOwned(new SettingsDialog(m_preferences, m_locale, this));
}

void MainWindow::showSmartModeInfoDialog()
{
    SettingsDialog::showSmartModeInfoDialog(this);
}

void MainWindow::showConnectionHelpDialog()
{
    auto *guide = new ConnectionGuideDialog(isWindowsHost(), this);
    // Outside Windows the guide also shows what this machine has for each channel.
    if (!isWindowsHost())
        guide->setMachineChecks(app::machineReadinessLines());
    openOwned(guide);
}

void MainWindow::retranslate()
{
    // The toolbar, panels, console and status bar retranslate themselves.
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        diagLog(QStringLiteral("[LIFECYCLE] main window shown"));
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_exitApproved) {
        diagLog(QStringLiteral("[LIFECYCLE] main window closing"));
        QMainWindow::closeEvent(event);
        return;
    }
    // The exit waits for the ADB server to stop, and an open mission details dialog
    // closes instead of the window.
    event->ignore();
    if (!m_exitPending) {
        m_exitPending = true;
        runDetached(requestExit(), QStringLiteral("window close"));
    }
}

QCoro::Task<void> MainWindow::requestExit()
{
    QPointer<MainWindow> self(this);
    const bool proceed = co_await m_screen.home.onExitRequested();
    if (!self)
        co_return;
    m_exitPending = false;
    if (!proceed)
        co_return;
    m_exitApproved = true;
    m_screen.home.dispose();
    // Queued: the answer may arrive while the refused close event is still being handled.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

} // namespace velto::ui
