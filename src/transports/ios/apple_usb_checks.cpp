#include "transports/ios/apple_usb_checks.h"

#include "core/errors.h"
#include "platform/process_runner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velto {

namespace {

QCoro::Task<ProcessOutcome> runCheck(QString program, QStringList arguments,
                                     AppleUsbCheckOptions options)
{
    ProcessRequest request;
    request.program = std::move(program);
    request.arguments = std::move(arguments);
    request.deadline = options.deadline;
    request.killGrace = options.killGrace;
    co_return co_await runProcess(std::move(request));
}

} // namespace

QString applePnpQueryCommand()
{
    return QStringLiteral(
        "Get-PnpDevice -PresentOnly | Where-Object { $_.FriendlyName -match 'iPhone|iPad|Apple' "
        "-or $_.InstanceId -match 'VID_05AC' -or $_.Manufacturer -match 'Apple' } | "
        "Select-Object -First 1 -ExpandProperty FriendlyName");
}

bool isIosUsbId(const QString &vendorId, const QString &productId)
{
    static const QRegularExpression product(QStringLiteral("^12[9a][0-9a-f]$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return vendorId.trimmed().compare(QLatin1String("05ac"), Qt::CaseInsensitive) == 0 &&
           product.match(productId.trimmed()).hasMatch();
}

namespace {

QString readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(64));
}

} // namespace

bool hasIosUsbDeviceInSysfs(const QString &usbSysfsRoot)
{
    if (usbSysfsRoot.isEmpty())
        return false;
    const QDir root(usbSysfsRoot);
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QString folder = root.filePath(entry);
        if (isIosUsbId(readSmallFile(folder + QStringLiteral("/idVendor")),
                       readSmallFile(folder + QStringLiteral("/idProduct"))))
            return true;
    }
    return false;
}

QCoro::Task<bool> hasLikelyAppleUsbDeviceWindows(AppleUsbCheckOptions options)
{
    const QStringList arguments = {QStringLiteral("-NoProfile"), QStringLiteral("-Command"),
                                   applePnpQueryCommand()};
    const ProcessOutcome outcome =
        co_await runCheck(QStringLiteral("powershell"), arguments, options);
    if (outcome.status != ProcessOutcome::Status::exited || outcome.exitCode != 0)
        co_return false;
    const QString answer = outcome.stdoutText().trimmed().toLower();
    co_return answer.contains(QLatin1String("iphone")) || answer.contains(QLatin1String("ipad")) ||
        answer.contains(QLatin1String("apple"));
}

QCoro::Task<AppleSupportState> appleMobileDeviceSupportState(AppleUsbCheckOptions options)
{
    const QString sc = QStringLiteral("sc");
    const QString reg = QStringLiteral("reg");
    const QList<std::pair<QString, QStringList>> probes = {
        {sc, {QStringLiteral("query"), QStringLiteral("Apple Mobile Device Service")}},
        {sc, {QStringLiteral("query"), QStringLiteral("AppleMobileDeviceService")}},
        {reg,
         {QStringLiteral("query"),
          QStringLiteral(
              "HKLM\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"),
          QStringLiteral("/s"), QStringLiteral("/f"),
          QStringLiteral("Apple Mobile Device Support")}},
        {reg,
         {QStringLiteral("query"),
          QStringLiteral("HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"),
          QStringLiteral("/s"), QStringLiteral("/f"),
          QStringLiteral("Apple Mobile Device Support")}},
    };
    bool anyStarted = false;
    for (const auto &probe : probes) {
        const ProcessOutcome outcome = co_await runCheck(probe.first, probe.second, options);
        if (outcome.failedToStart())
            continue;
        anyStarted = true;
        if (outcome.status == ProcessOutcome::Status::exited && outcome.exitCode == 0)
            co_return AppleSupportState::installed;
    }
    co_return anyStarted ? AppleSupportState::missing : AppleSupportState::unknown;
}

QCoro::Task<void> throwIfWindowsAppleUsbPresentButSupportMissing(bool appleDeviceAttached,
                                                                 AppleUsbCheckOptions options)
{
    if (!appleDeviceAttached)
        co_return;
    // Without sc and reg (Linux, macOS) there is no Windows driver package to miss; the
    // caller then reports the missing tools instead.
    const AppleSupportState state = co_await appleMobileDeviceSupportState(options);
    if (state == AppleSupportState::missing)
        throw iosAfcAppleMobileDeviceSupportMissingError();
}

} // namespace velto
