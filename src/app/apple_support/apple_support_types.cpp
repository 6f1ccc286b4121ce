#include "app/apple_support/apple_support_types.h"

#include "platform/app_paths.h"

#include <QStandardPaths>

namespace velto::app {

QList<std::pair<QString, bool>> AppleSupportStatus::toJson() const
{
    return {{QStringLiteral("installed"), installed},
            {QStringLiteral("serviceExists"), serviceExists},
            {QStringLiteral("serviceRunning"), serviceRunning},
            {QStringLiteral("supportPathExists"), supportPathExists}};
}

QString AppleSupportStatus::toLogText() const
{
    QStringList parts;
    for (const auto &[key, value] : toJson())
        parts.append(key + QStringLiteral(": ") +
                     (value ? QStringLiteral("true") : QStringLiteral("false")));
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString AppleSupportOptions::workFolder() const
{
    return joinNativePath({workRoot, QStringLiteral("AppleSupport")});
}

QString AppleSupportOptions::logsFolder() const
{
    return joinNativePath({workRoot, QStringLiteral("logs")});
}

QString defaultAppleSupportRoot()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir::toNativeSeparators(cache.isEmpty() ? appSupportFolder() : cache);
}

void requirePrivateFolder(const QString &path)
{
    if (!makePrivateFolder(path))
        throw StateError(QStringLiteral("The folder %1 cannot be made private to this user; "
                                        "the Apple setup does not use it.")
                             .arg(path));
}

AppleSignatureError::AppleSignatureError(QString filePath, QString detail)
    : StateError(QStringLiteral("Refused to run %1: the file was not signed by Apple (%2).")
                     .arg(filePath, detail))
    , m_filePath(std::move(filePath))
{
}

} // namespace velto::app
