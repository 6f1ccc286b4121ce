#include "app/apple_support/apple_support_texts.h"

#include "l10n/app_localizations.h"

#include <QRegularExpression>

namespace velto::app {

AppleSetupDialogText appleSetupProgressText(const AppleSupportProgress &progress,
                                            bool installStageReached)
{
    using l10n::tr;
    if (progress.stage == QLatin1String("install") || installStageReached)
        return {tr(QStringLiteral("installingDrivers")), true};
    if (progress.stage == QLatin1String("download")) {
        static const QRegularExpression percent(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)%"));
        const QRegularExpressionMatch match = percent.match(progress.message);
        if (match.hasMatch())
            return {tr(QStringLiteral("downloadingAppleComponentsPercent"),
                       {{QStringLiteral("percent"), match.captured(1)}}),
                    false};
        return {tr(QStringLiteral("downloadingAppleComponents")), false};
    }
    return {tr(QStringLiteral("preparingInstallation")), false};
}

QString iosAfcToolsMissingText()
{
    return QStringLiteral(
        "Apple USB support is present, but this VeltoLink Windows build does not include iOS "
        "AFC tools yet.\n\nRequired files to bundle in asset/native_tools/windows:\n"
        "- afcclient.exe\n- idevice_id.exe\n- idevicename.exe\n- related libimobiledevice DLL "
        "files\n\nAfter adding them to the build, reconnect iPhone and press Refresh.");
}

QString iosSystemPackagesHint()
{
    return l10n::tr(QStringLiteral("iosToolsNeededBody"));
}

QString appleSetupResultTitle(const AppleSupportSetupResult &result)
{
    return l10n::tr(result.state == AppleSupportSetupState::failed
                        ? QStringLiteral("iosInstallFailedTitle")
                        : QStringLiteral("iosInstallCompletedTitle"));
}

QString appleSetupResultBody(const AppleSupportSetupResult &result)
{
    QString body = result.state == AppleSupportSetupState::failed
                       ? l10n::tr(QStringLiteral("iosInstallFailedBody"),
                                  {{QStringLiteral("error"), result.message}})
                       : l10n::tr(QStringLiteral("iosInstallSuccessBody"));
    if (result.rebootRequired)
        body += QStringLiteral("\n\n") + l10n::tr(QStringLiteral("iosInstallRebootRequired"));
    return body;
}

} // namespace velto::app
