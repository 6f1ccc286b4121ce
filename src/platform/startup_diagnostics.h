#pragma once

#include <QFile>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>

namespace velto {

// The support log "startup.log": one line per entry, "[local ISO time] message".
// Thread-safe; every call is one append and flush; nothing here ever throws.
class StartupDiagnostics {
public:
    // The process-wide writer, logging into the default candidate folders.
    static StartupDiagnostics &instance();

    // For tests and tools: a writer over explicit candidate folders, tried in order.
    explicit StartupDiagnostics(QStringList candidateFolders);
    ~StartupDiagnostics();

    // Opens the log on the first call; later calls return at once. Never fails.
    void initialize();
    void log(const QString &message);
    // "label: error text", plus a line feed and the trimmed stack when there is one.
    void logError(const QString &label, const QString &errorText, const QString &stack = {});
    void logError(const QString &label, std::exception_ptr error, const QString &stack = {});

    // Path of the open log file; empty when no candidate folder could be used.
    QString logFilePath() const;

    // Default candidates: "<app data>/logs", then "<temp>/veltolink_logs_<user id>" (Unix;
    // "<temp>/veltolink_logs" on Windows, whose temporary folder is per user). A candidate
    // is used only as a private folder of this user's (see makePrivateFolder).
    static QStringList defaultCandidateFolders();
    // "2025-03-07T14:05:09.123", with ".123456" when the microseconds are not zero.
    static QString formatTimestamp(qint64 microsecondsSinceEpoch);

private:
    void appendLine(const QString &message);

    QStringList m_candidates;
    mutable QMutex m_mutex;
    bool m_initialized = false;
    std::unique_ptr<QFile> m_file;
    // Kept apart: a file opened from a descriptor does not report its name.
    QString m_filePath;
};

// Shorthand for StartupDiagnostics::instance().log(message).
void diagLog(const QString &message);

} // namespace velto
