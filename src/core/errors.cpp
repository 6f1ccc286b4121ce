#include "core/errors.h"

#include "core/command_result.h"

namespace velto {

VeltoError::VeltoError(QString text)
    : m_text(std::move(text))
    , m_utf8(m_text.toStdString())
{
}

namespace {
QString commandFailureText(const QString &executable, const QStringList &arguments,
                           const QString &message, int errorCode)
{
    return QStringLiteral("CommandFailure(%1 %2, code %3): %4")
        .arg(executable, arguments.join(QLatin1Char(' ')))
        .arg(errorCode)
        .arg(message);
}
} // namespace

CommandFailure::CommandFailure(QString executable, QStringList arguments, QString message,
                               int errorCode)
    : VeltoError(commandFailureText(executable, arguments, message, errorCode))
    , m_executable(std::move(executable))
    , m_arguments(std::move(arguments))
    , m_message(std::move(message))
    , m_errorCode(errorCode)
{
}

RemoteFileError::RemoteFileError(QString message, QString remotePath)
    : VeltoError(QStringLiteral("RemoteFileError: %1 (%2)").arg(message, remotePath))
    , m_message(std::move(message))
    , m_remotePath(std::move(remotePath))
{
}

StateError::StateError(QString message)
    : VeltoError(std::move(message))
{
}

StateError iosAfcWindowsToolsMissingError()
{
    return StateError(QStringLiteral("IOS_AFC_WINDOWS_TOOLS_MISSING: iOS AFC tools are missing "
                                     "in this Windows build."));
}

StateError iosAfcSystemToolsMissingError(const QString &what)
{
    return StateError(QStringLiteral("IOS_AFC_SYSTEM_TOOLS_MISSING: ") + what +
                      QStringLiteral(" An iPhone needs usbmuxd and libimobiledevice's idevice_id "
                                     "(Debian: sudo apt install usbmuxd libimobiledevice-utils) "
                                     "and VeltoLink's afc_courier (installed with VeltoLink)."));
}

StateError iosAfcAppleMobileDeviceSupportMissingError()
{
    return StateError(QStringLiteral("IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING: Apple Mobile "
                                     "Device Support is missing on Windows."));
}

RemoteFileError missionFileTooLargeError(const QString &remotePath)
{
    return RemoteFileError(
        QStringLiteral("File is larger than %1 MiB, more than any mission; not copied")
            .arg(kMaxMissionFileBytes / (qint64{1024} * 1024)),
        remotePath);
}

QString errorText(const std::exception &error)
{
    if (auto *velto = dynamic_cast<const VeltoError *>(&error))
        return velto->text();
    return QString::fromUtf8(error.what());
}

QString errorText(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return errorText(e);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
    return {};
}

bool errorTextContainsCode(const QString &text, const char *code)
{
    return text.contains(QLatin1String(code));
}

} // namespace velto
