#include "platform/startup_diagnostics.h"

#include "core/errors.h"
#include "platform/app_paths.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <chrono>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velto {

StartupDiagnostics &StartupDiagnostics::instance()
{
    static StartupDiagnostics writer(defaultCandidateFolders());
    return writer;
}

StartupDiagnostics::StartupDiagnostics(QStringList candidateFolders)
    : m_candidates(std::move(candidateFolders))
{
}

StartupDiagnostics::~StartupDiagnostics() = default;

QStringList StartupDiagnostics::defaultCandidateFolders()
{
    QStringList folders;
    const QString support = appSupportFolder();
    if (!support.isEmpty())
        folders << joinNativePath({support, QStringLiteral("logs")});
    // The shared temporary folder: a name of this user's own, which initialize() only uses
    // when it is this user's private folder (another user could have made it first).
    QString fallback = QStringLiteral("veltolink_logs");
#ifdef Q_OS_UNIX
    fallback += QStringLiteral("_%1").arg(::geteuid());
#endif
    folders << joinNativePath({QDir::tempPath(), fallback});
    return folders;
}

QString StartupDiagnostics::formatTimestamp(qint64 microsecondsSinceEpoch)
{
    const qint64 millis = microsecondsSinceEpoch / 1000;
    const int micros = static_cast<int>(microsecondsSinceEpoch % 1000);
    QString text = QDateTime::fromMSecsSinceEpoch(millis, Qt::LocalTime)
                       .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (micros != 0)
        text += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
    return text;
}

void StartupDiagnostics::initialize()
{
    QMutexLocker lock(&m_mutex);
    if (m_initialized)
        return;
    m_initialized = true;
    for (const QString &folder : std::as_const(m_candidates)) {
        try {
            // The log holds serials and device names: private folder, private file, and
            // no link followed to somewhere else.
            if (!makePrivateFolder(folder))
                continue;
            const QString path = joinNativePath({folder, QStringLiteral("startup.log")});
            auto file = std::make_unique<QFile>();
            // Unbuffered: each line reaches the file in one write, even if we are killed.
            if (!openPrivateFileForAppend(*file, path))
                continue;
            m_file = std::move(file);
            m_filePath = path;
            lock.unlock();
            appendLine(QStringLiteral("Logger initialized at ") + path);
            return;
        } catch (...) {
            // Next candidate.
        }
    }
}

void StartupDiagnostics::log(const QString &message)
{
    initialize();
    appendLine(message);
}

void StartupDiagnostics::logError(const QString &label, const QString &errorText,
                                  const QString &stack)
{
    QString message = label + QStringLiteral(": ") + errorText;
    const QString trimmedStack = stack.trimmed();
    if (!trimmedStack.isEmpty())
        message += QLatin1Char('\n') + trimmedStack;
    log(message);
}

void StartupDiagnostics::logError(const QString &label, std::exception_ptr error,
                                  const QString &stack)
{
    logError(label, errorText(error), stack);
}

QString StartupDiagnostics::logFilePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_file ? QDir::toNativeSeparators(m_filePath) : QString();
}

void StartupDiagnostics::appendLine(const QString &message)
{
    try {
        using namespace std::chrono;
        const qint64 now =
            duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
        const QByteArray line = (QLatin1Char('[') + formatTimestamp(now) + QStringLiteral("] ") +
                                 message + QLatin1Char('\n'))
                                    .toUtf8();
        QMutexLocker lock(&m_mutex);
        if (m_file)
            m_file->write(line);
    } catch (...) {
        // A log line is never worth a failure.
    }
}

void diagLog(const QString &message)
{
    StartupDiagnostics::instance().log(message);
}

} // namespace velto
