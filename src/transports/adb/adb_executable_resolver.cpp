#include "transports/adb/adb_executable_resolver.h"

#include "platform/app_paths.h"
#include "platform/process_runner.h"

#include <QDir>
#include <QFileInfo>

namespace velto::adb {

namespace {

bool isExistingFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// A configured name with a separator is a path already, not a name to search for.
bool looksLikePath(const QString &name)
{
    return name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'));
}

// A candidate below `base`, or nothing when `base` itself is unknown.
QString below(const QString &base, QStringList parts)
{
    if (base.isEmpty())
        return {};
    parts.prepend(base);
    return joinNativePath(parts);
}

} // namespace

AdbSearchPlaces AdbSearchPlaces::current()
{
    return {velto::executableFolder(), velto::assetFolder(),
            QProcessEnvironment::systemEnvironment()};
}

QString adbProgramFileName()
{
    return isWindowsHost() ? QStringLiteral("adb.exe") : QStringLiteral("adb");
}

QString bundledPlatformToolsAdb(const AdbSearchPlaces &places)
{
    return below(places.executableFolder, {QStringLiteral("platform-tools"), adbProgramFileName()});
}

QStringList adbCandidatePaths(const AdbSearchPlaces &places)
{
    const QString adb = adbProgramFileName();
    const QString tools = QStringLiteral("platform-tools");
    const auto env = [&places](const char *name) {
        return places.environment.value(QLatin1String(name));
    };
    // The configured bare name would come fourth; it is not a path, so the scan skips it.
    // The UI toolkit's own SDK folders (used on Flutter-style development machines) do not
    // exist for a Qt build, so nothing stands in for them.
    // Places that only exist on Windows are left out elsewhere: there they would be
    // folders nobody installs to, so only a planted file could be found in them.
    const auto onWindows = [&places](const QString &candidate) {
        return places.windowsHost ? candidate : QString();
    };
    const QStringList candidates = {
        bundledPlatformToolsAdb(places),
        onWindows(below(places.assetFolder,
                        {QStringLiteral("native_tools"), QStringLiteral("windows"), adb})),
        below(env("ANDROID_SDK_ROOT"), {tools, adb}),
        below(env("ANDROID_HOME"), {tools, adb}),
        onWindows(below(env("USERPROFILE"),
                        {QStringLiteral("AppData"), QStringLiteral("Local"),
                         QStringLiteral("Android"), QStringLiteral("Sdk"), tools, adb})),
        onWindows(below(env("LOCALAPPDATA"),
                        {QStringLiteral("Android"), QStringLiteral("Sdk"), tools, adb})),
        // Android Studio's default SDK folders on Linux and macOS.
        below(env("HOME"), {QStringLiteral("Android"), QStringLiteral("Sdk"), tools, adb}),
        below(env("HOME"), {QStringLiteral("Library"), QStringLiteral("Android"),
                            QStringLiteral("sdk"), tools, adb}),
        QStringLiteral("/opt/homebrew/bin/adb"),
        QStringLiteral("/usr/local/bin/adb"),
    };
    QStringList kept;
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty())
            kept << candidate;
    }
    return kept;
}

QString AdbExecutableResolver::prepare(const QString &path, const LogSink &log)
{
    log(QStringLiteral("[ADB] using direct Windows adb path (no managed copy): ") + path);
    m_prepared = path;
    return m_prepared;
}

QCoro::Task<QString> AdbExecutableResolver::resolve(QString configuredName, AdbSearchPlaces places,
                                                    LogSink log)
{
    // Members are copied before co_return: QCoro moves from a returned lvalue, which
    // would empty the memory for the next call.
    if (!m_prepared.isEmpty()) {
        const QString prepared = m_prepared;
        co_return prepared;
    }
    if (!m_remembered.isEmpty()) {
        if (isExistingFile(m_remembered))
            co_return prepare(m_remembered, log);
        // Possibly the bare name: the system looks it up on its search path when run.
        const QString remembered = m_remembered;
        co_return remembered;
    }
    if (looksLikePath(configuredName)) {
        m_remembered = configuredName;
        co_return configuredName;
    }
    for (const QString &candidate : adbCandidatePaths(places)) {
        if (isExistingFile(candidate)) {
            m_remembered = candidate;
            log(QStringLiteral("[ADB] resolved candidate: ") + candidate);
            co_return prepare(candidate, log);
        }
    }
    const QString located = co_await locateOnSystem(places, log);
    if (!located.isEmpty()) {
        m_remembered = located;
        log(QStringLiteral("[ADB] locator resolved: ") + located);
        co_return prepare(located, log);
    }
    m_remembered = QStringLiteral("adb");
    log(QStringLiteral("[ADB] fallback executable: adb"));
    co_return QString();
}

QCoro::Task<QString> AdbExecutableResolver::locateOnSystem(AdbSearchPlaces places, LogSink log)
{
    if (!isWindowsHost()) {
        // The same search the shell would do; no separate program needed.
        log(QStringLiteral("[ADB] search PATH for adb"));
        co_return findProgram(QStringLiteral("adb"), places.environment);
    }
    log(QStringLiteral("[ADB] run: where adb"));
    ProcessRequest request{QStringLiteral("where"), {QStringLiteral("adb")}};
    request.environment = places.environment;
    const ProcessOutcome outcome = co_await runProcess(std::move(request));
    if (outcome.status != ProcessOutcome::Status::exited || outcome.exitCode != 0)
        co_return QString();
    // "where" looks in the working folder before PATH; an answer from there is skipped
    // like any other planted file.
    const QString workingFolder = QDir::cleanPath(QDir::currentPath());
    for (const QString &line : outcome.stdoutText().split(QLatin1Char('\n'))) {
        const QString path = line.trimmed();
        const QString folder = QFileInfo(QDir::fromNativeSeparators(path)).absolutePath();
        if (isExistingFile(path) && folder.compare(workingFolder, Qt::CaseInsensitive) != 0)
            co_return path;
    }
    co_return QString();
}

} // namespace velto::adb
