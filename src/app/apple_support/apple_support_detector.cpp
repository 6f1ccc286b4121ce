#include "app/apple_support/apple_support_detector.h"

#include "platform/app_paths.h"
#include "platform/process_runner.h"

#include <QFileInfo>

namespace velto::app {

namespace {

QCoro::Task<ProcessOutcome> runSc(QString sc, QString verb, std::chrono::milliseconds deadline)
{
    ProcessRequest request;
    request.program = sc;
    request.arguments = QStringList{verb, QString::fromLatin1(AppleSupportDetector::kServiceName)};
    request.deadline = deadline;
    co_return co_await runProcess(request);
}

bool exitedWith(const ProcessOutcome &outcome, int code)
{
    return outcome.status == ProcessOutcome::Status::exited && outcome.exitCode == code;
}

QCoro::Task<AppleSupportStatus> detectWith(QStringList folders, QString sc,
                                           std::chrono::milliseconds deadline)
{
    AppleSupportStatus status;
    status.serviceExists = exitedWith(co_await runSc(sc, QStringLiteral("query"), deadline), 0);
    if (status.serviceExists) {
        const ProcessOutcome query = co_await runSc(sc, QStringLiteral("query"), deadline);
        const QString text =
            (query.stdoutText() + QLatin1Char('\n') + query.stderrText()).toUpper();
        status.serviceRunning = exitedWith(query, 0) && text.contains(QLatin1String("STATE")) &&
                                text.contains(QLatin1String("RUNNING"));
    }
    for (const QString &folder : folders) {
        if (QFileInfo(folder).isDir()) {
            status.supportPathExists = true;
            break;
        }
    }
    status.installed = status.serviceExists && status.supportPathExists;
    co_return status;
}

} // namespace

AppleSupportDetector::AppleSupportDetector(const AppleSupportOptions &options)
    : m_supportFolders(options.supportFolders.isEmpty() ? defaultSupportFolders()
                                                        : options.supportFolders)
    , m_sc(options.scProgram)
    , m_deadline(options.scDeadline)
{
}

QStringList AppleSupportDetector::defaultSupportFolders(const QProcessEnvironment &environment)
{
    const QStringList tail = {QStringLiteral("Common Files"), QStringLiteral("Apple"),
                              QStringLiteral("Mobile Device Support")};
    QStringList folders;
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)"}) {
        const QString root = environment.value(QString::fromLatin1(variable));
        if (!root.isEmpty())
            folders.append(joinNativePath(QStringList{root} + tail));
    }
    folders.append(QStringLiteral("C:\\Program Files\\Common Files\\Apple\\Mobile Device Support"));
    folders.append(
        QStringLiteral("C:\\Program Files (x86)\\Common Files\\Apple\\Mobile Device Support"));
    folders.removeDuplicates();
    return folders;
}

QCoro::Task<AppleSupportStatus> AppleSupportDetector::detect() const
{
    return detectWith(m_supportFolders, m_sc, m_deadline);
}

QCoro::Task<bool> AppleSupportDetector::ensureServiceRunning() const
{
    // Copied first: the detector may be gone by the time the runs come back.
    const QStringList folders = m_supportFolders;
    const QString sc = m_sc;
    const auto deadline = m_deadline;
    const AppleSupportStatus before = co_await detectWith(folders, sc, deadline);
    if (!before.serviceExists)
        co_return false;
    if (before.serviceRunning)
        co_return true;
    if (!exitedWith(co_await runSc(sc, QStringLiteral("start"), deadline), 0))
        co_return false;
    const AppleSupportStatus after = co_await detectWith(folders, sc, deadline);
    co_return after.serviceRunning;
}

} // namespace velto::app
