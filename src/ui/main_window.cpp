#include "ui/main_window.h"

#include "l10n/app_localizations.h"
#include "platform/app_paths.h"
#include "platform/startup_diagnostics.h"
#include "transports/transport_registry.h"
#include "ui/dialog_user_prompts.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/connection_guide_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/dialogs/text_document_dialog.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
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
                       l10n::LocaleSettingsController &locale, QWidget *parent)
    : QMainWindow(parent)
    , m_registry(registry)
    , m_preferences(preferences)
    , m_locale(locale)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("VeltoLink"));
    resize(1200, 800);

    auto *root = new QWidget(this);
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *toolbar = new QWidget(root);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setFixedHeight(kToolbarHeight);
    auto *tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(12, 8, 12, 8);
    tools->setSpacing(8);
    m_aboutButton = new QToolButton(toolbar);
    m_aboutButton->setObjectName(QStringLiteral("aboutButton"));
    m_aboutButton->setIcon(appIcon());
    m_aboutButton->setIconSize(QSize(44, 44));
    m_aboutButton->setAutoRaise(true);
    m_aboutButton->setCursor(Qt::PointingHandCursor);
    connect(m_aboutButton, &QToolButton::clicked, this, &MainWindow::showNativeAboutPanel);
    tools->addWidget(m_aboutButton);
    // The refresh button, the device selector and the indicators follow here; help and
    // the log toggle sit at the right end after the flexible space.
    tools->addStretch(1);
    column->addWidget(toolbar);
    column->addWidget(divider(root));

    auto *workArea = new QWidget(root);
    workArea->setObjectName(QStringLiteral("workArea"));
    column->addWidget(workArea, 1);
    setCentralWidget(root);

    m_prompts = std::make_unique<DialogUserPrompts>(this);
    retranslate();
}

MainWindow::~MainWindow() = default;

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
    openOwned(new ConnectionGuideDialog(isWindowsHost(), this));
}

void MainWindow::retranslate()
{
    const QString about = l10n::tr(QStringLiteral("about"));
    m_aboutButton->setToolTip(about);
    m_aboutButton->setAccessibleName(about);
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
    diagLog(QStringLiteral("[LIFECYCLE] main window closing"));
    QMainWindow::closeEvent(event);
}

} // namespace velto::ui
