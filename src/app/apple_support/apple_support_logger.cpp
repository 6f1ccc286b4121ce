#include "app/apple_support/apple_support_logger.h"

#include "platform/app_paths.h"
#include "platform/startup_diagnostics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace velto::app {

namespace {

QString localTimestamp()
{
    return StartupDiagnostics::formatTimestamp(QDateTime::currentDateTime().toMSecsSinceEpoch() *
                                               1000);
}

} // namespace

AppleSupportLogger AppleSupportLogger::create(const QString &logsFolder)
{
    // Nothing is written to a folder that is not this user's own.
    makePrivateFolder(logsFolder);
    AppleSupportLogger logger;
    QString stamp = localTimestamp();
    stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
    const QString name = QStringLiteral("apple_support_") + stamp + QStringLiteral(".log");
    logger.m_path = QDir::toNativeSeparators(QDir(logsFolder).filePath(name));
    QFile file(logger.m_path);
    file.open(QIODevice::Append);
    return logger;
}

void AppleSupportLogger::info(const QString &source, const QString &message) const
{
    write("INFO", source, message);
}

void AppleSupportLogger::warn(const QString &source, const QString &message) const
{
    write("WARN", source, message);
}

void AppleSupportLogger::error(const QString &errorText, const QString &stackTrace) const
{
    write("ERROR", QStringLiteral("manager"), errorText + QLatin1Char('\n') + stackTrace);
}

void AppleSupportLogger::write(const char *level, const QString &source,
                               const QString &message) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::Append))
        return;
    const QString line = QLatin1Char('[') + localTimestamp() + QStringLiteral("][") +
                         QLatin1String(level) + QStringLiteral("][") + source +
                         QStringLiteral("] ") + message + QLatin1Char('\n');
    file.write(line.toUtf8());
}

} // namespace velto::app
