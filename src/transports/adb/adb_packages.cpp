#include "transports/adb/adb_packages.h"

#include "transports/adb/adb_command.h"

namespace velto::adb {

namespace {

bool someLineContains(const QString &output, const QString &packageName,
                      std::initializer_list<QLatin1String> markers)
{
    const QString package = packageName.toLower();
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QString lower = line.toLower();
        if (!lower.contains(package))
            continue;
        for (const QLatin1String &marker : markers) {
            if (lower.contains(marker))
                return true;
        }
    }
    return false;
}

} // namespace

bool activitiesShowResumed(const QString &dumpsysOutput, const QString &packageName)
{
    // "resumedactivity" alone also covers the older "mResumedActivity" spelling; all three
    // are listed as Android versions name the line differently.
    return someLineContains(dumpsysOutput, packageName,
                            {QLatin1String("topresumedactivity"), QLatin1String("mresumedactivity"),
                             QLatin1String("resumedactivity")});
}

bool windowsShowFocus(const QString &dumpsysOutput, const QString &packageName)
{
    return someLineContains(dumpsysOutput, packageName,
                            {QLatin1String("mcurrentfocus"), QLatin1String("mfocusedapp")});
}

QCoro::Task<bool> isPackageOpen(AdbClient client, QString serial, QString packageName)
{
    const QStringList arguments = {QStringLiteral("-s"), serial, QStringLiteral("shell"),
                                   QStringLiteral("pidof"), packageName};
    const CommandResult result = co_await client.run(arguments);
    if (result.exitCode == 0 && !result.stdoutText.trimmed().isEmpty())
        co_return true;
    co_return co_await isPackageInForeground(client, serial, packageName);
}

QCoro::Task<bool> isPackageInForeground(AdbClient client, QString serial, QString packageName)
{
    const QStringList activities = {QStringLiteral("-s"),       serial,
                                    QStringLiteral("shell"),    QStringLiteral("dumpsys"),
                                    QStringLiteral("activity"), QStringLiteral("activities")};
    const CommandResult resumed = co_await client.run(activities);
    if (resumed.exitCode == 0 && activitiesShowResumed(resumed.stdoutText, packageName))
        co_return true;

    const QStringList windows = {QStringLiteral("-s"),     serial,
                                 QStringLiteral("shell"),  QStringLiteral("dumpsys"),
                                 QStringLiteral("window"), QStringLiteral("windows")};
    const CommandResult focus = co_await client.run(windows);
    if (focus.exitCode != 0)
        co_return false;
    co_return windowsShowFocus(focus.stdoutText, packageName);
}

QCoro::Task<void> forceStopPackage(AdbClient client, QString serial, QString packageName)
{
    const QStringList arguments = {QStringLiteral("-s"),         serial,
                                   QStringLiteral("shell"),      QStringLiteral("am"),
                                   QStringLiteral("force-stop"), packageName};
    const CommandResult result = co_await client.run(arguments);
    throwIfFailed(result, arguments);
}

} // namespace velto::adb
