#pragma once

#include <QString>

namespace velto::app {

// The setup's own log file: one line per entry, "[<local ISO time>][<LEVEL>][<source>]
// <message>". Cheap to copy; every entry is one append; write failures are ignored.
class AppleSupportLogger {
public:
    // Opens a new file "apple_support_<local ISO time, ':' as '-'>.log" in `logsFolder`,
    // creating the folder.
    static AppleSupportLogger create(const QString &logsFolder);

    void info(const QString &source, const QString &message) const;
    void warn(const QString &source, const QString &message) const;
    // Level ERROR, source "manager": the error's text, a line break and the stack trace.
    void error(const QString &errorText, const QString &stackTrace) const;

    QString logFilePath() const { return m_path; }

private:
    void write(const char *level, const QString &source, const QString &message) const;

    QString m_path;
};

} // namespace velto::app
