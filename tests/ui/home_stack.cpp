#include "home_stack.h"

namespace velto::test {

namespace {

QCoro::Task<QString> fixedVersion()
{
    co_return QStringLiteral("1.0.0+1");
}

QCoro::Task<void> noWait(int)
{
    co_return;
}

} // namespace

HomeStack::HomeStack(TransportRegistry &registry, app::Preferences &preferences,
                     const QString &supportFolder)
{
    console.setClock([this] { return now; });
    console.setMirror([this](const QString &line) { diagnostics << line; });
    const app::LogSink sink = [this](const QString &line) {
        console.log(line);
    };
    devices = std::make_unique<app::DeviceController>(registry, prompts, sink);
    devices->setClock([this] { return now; });
    app::UsbWatcherOptions watcherOptions;
    watcherOptions.listenToHotplugEvents = false;
    watcherOptions.debugSink = [](const QString &) {
    };
    watcher = std::make_unique<app::UsbWatcher>(*devices, watcherOptions);
    app::HomeOptions options;
    options.versionReader = &fixedVersion;
    options.wait = &noWait;
    options.diagnostics = [this](const QString &line) {
        diagnostics << line;
    };
    options.environment.appSupportFolder = [supportFolder] {
        return supportFolder;
    };
    options.environment.tempFolder = [supportFolder] {
        return supportFolder + "/tmp";
    };
    options.environment.environmentVariable = [supportFolder](const QString &name) {
        return name == QLatin1String("HOME") ? supportFolder + "/home" : QString();
    };
    options.environment.downloadsFolder = [] {
        return QString();
    };
    options.environment.documentsFolder = [] {
        return QString();
    };
    home = std::make_unique<app::HomeController>(registry, preferences, *devices, *watcher, console,
                                                 options);
}

} // namespace velto::test
