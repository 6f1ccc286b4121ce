// VeltoLink desktop application entry point.
#include "platform/error_hooks.h"
#include "platform/startup_diagnostics.h"
#include "transports/transport_registry.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    velto::GuardedApplication<QApplication> app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VeltoLink"));

    auto &diagnostics = velto::StartupDiagnostics::instance();
    diagnostics.initialize();
    diagnostics.log(QStringLiteral("App startup: cwd=") + QDir::currentPath() +
                    QStringLiteral(" exec=") + QCoreApplication::applicationFilePath());
    velto::installQtMessageLogging();
    // Escaping errors of slots and detached coroutines are logged by GuardedApplication
    // and runDetached; the program keeps running.

    auto registry = velto::createDefaultTransportRegistry();
    velto::MainWindow window(*registry);
    window.show();
    return app.exec();
}
