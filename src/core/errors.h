#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <string>

namespace velto {

// Base of every failure raised by device and tool operations. what() is the text form
// callers show and search: codes are found by text (errorTextContainsCode), never by type.
class VeltoError : public std::exception {
public:
    explicit VeltoError(QString text);
    const char *what() const noexcept override { return m_utf8.c_str(); }
    const QString &text() const { return m_text; }

private:
    QString m_text;
    std::string m_utf8;
};

// A tool ran and reported failure.
class CommandFailure : public VeltoError {
public:
    CommandFailure(QString executable, QStringList arguments, QString message, int errorCode);
    const QString &executable() const { return m_executable; }
    const QStringList &arguments() const { return m_arguments; }
    const QString &message() const { return m_message; }
    int errorCode() const { return m_errorCode; }

private:
    QString m_executable;
    QStringList m_arguments;
    QString m_message;
    int m_errorCode;
};

// A file-level step failed without a tool exit status.
class RemoteFileError : public VeltoError {
public:
    RemoteFileError(QString message, QString remotePath);
    const QString &message() const { return m_message; }
    const QString &remotePath() const { return m_remotePath; }

private:
    QString m_message;
    QString m_remotePath;
};

// A condition the user must act on, or (without a code) a plain state failure.
// Coded messages read "CODE: English prose".
class StateError : public VeltoError {
public:
    explicit StateError(QString message);
};

namespace codes {
inline constexpr auto iosAfcWindowsToolsMissing = "IOS_AFC_WINDOWS_TOOLS_MISSING";
inline constexpr auto iosAfcAppleMobileDeviceSupportMissing =
    "IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING";
// Outside Windows: an iPhone is attached but a program or usbmuxd it needs is missing.
inline constexpr auto iosAfcSystemToolsMissing = "IOS_AFC_SYSTEM_TOOLS_MISSING";
} // namespace codes

StateError iosAfcWindowsToolsMissingError();
// "IOS_AFC_SYSTEM_TOOLS_MISSING: " + `what` + what to install.
StateError iosAfcSystemToolsMissingError(const QString &what);
StateError iosAfcAppleMobileDeviceSupportMissingError();

// A device file larger than any mission (kMaxMissionFileBytes), which a pull refuses to
// copy: it would only fill the disk (backups included).
RemoteFileError missionFileTooLargeError(const QString &remotePath);

// The text form of any caught exception.
QString errorText(const std::exception &error);
QString errorText(std::exception_ptr error);
bool errorTextContainsCode(const QString &text, const char *code);

} // namespace velto
