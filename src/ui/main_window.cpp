#include "ui/main_window.h"

#include "platform/startup_diagnostics.h"
#include "transports/transport_registry.h"

#include <QLabel>

namespace velto {

MainWindow::MainWindow(TransportRegistry &registry, QWidget *parent)
    : QMainWindow(parent)
    , m_registry(registry)
{
    setWindowTitle(QStringLiteral("VeltoLink"));
    resize(1200, 800);
    auto *placeholder = new QLabel(QStringLiteral("VeltoLink"), this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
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

} // namespace velto
