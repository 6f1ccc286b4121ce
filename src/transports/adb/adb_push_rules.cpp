#include "transports/adb/adb_push_rules.h"

#include "transports/adb/adb_shell.h"

namespace velto::adb {

namespace {

bool containsAny(const QString &lowerText, std::initializer_list<QLatin1String> needles)
{
    for (const QLatin1String &needle : needles) {
        if (lowerText.contains(needle))
            return true;
    }
    return false;
}

bool endsWithAny(const QString &lowerText, std::initializer_list<QLatin1String> suffixes)
{
    for (const QLatin1String &suffix : suffixes) {
        if (lowerText.endsWith(suffix))
            return true;
    }
    return false;
}

const std::initializer_list<QLatin1String> kImageSuffixes = {
    QLatin1String(".jpg"), QLatin1String(".jpeg"), QLatin1String(".png")};

} // namespace

bool isAndroidDataPath(const QString &remotePath)
{
    return remotePath.toLower().contains(QLatin1String("/android/data/"));
}

bool isForcedCatTarget(const QString &remotePath)
{
    const QString lower = remotePath.toLower();
    if (!lower.contains(QLatin1String("/android/data/dji.go.v5/files/")))
        return false;
    const bool missionKmz =
        lower.contains(QLatin1String("/waypoint/")) && lower.endsWith(QLatin1String(".kmz"));
    const bool preview =
        lower.contains(QLatin1String("/map_preview/")) && endsWithAny(lower, kImageSuffixes);
    return missionKmz || preview;
}

bool shouldFallBackAfterPushFailure(const QString &remotePath, const QString &trimmedStderr,
                                    const QString &trimmedStdout)
{
    if (!isAndroidDataPath(remotePath))
        return false;
    const QString combined = (trimmedStderr + QLatin1Char('\n') + trimmedStdout).toLower();
    return combined.trimmed().isEmpty() ||
           containsAny(combined,
                       {QLatin1String("operation not permitted"),
                        QLatin1String("permission denied"), QLatin1String("remote fchown failed"),
                        QLatin1String("failed to copy")});
}

QString pushFailureDetail(const QString &trimmedStderr, const QString &trimmedStdout)
{
    return QStringLiteral(") stderr=\"") + trimmedStderr + QStringLiteral("\" stdout=\"") +
           trimmedStdout + QLatin1Char('"');
}

std::optional<QString> mtpHintFor(const QString &stderrText)
{
    const QString lower = stderrText.toLower();
    if (containsAny(lower,
                    {QLatin1String("operation not permitted"), QLatin1String("permission denied"),
                     QLatin1String("remote fchown failed"), QLatin1String("/android/data/")}))
        return QStringLiteral(
            "Hint: if ADB write fails on this device, try reconnecting with MTP mode and retry.");
    return std::nullopt;
}

QString stagingPath(qint64 millisecondsSinceEpoch, qint64 processId)
{
    return QStringLiteral("/sdcard/Download/.veltolink_push_%1_%2.tmp")
        .arg(millisecondsSinceEpoch)
        .arg(processId);
}

QString verificationFailureText(const QString &remotePath, qint64 localSize,
                                std::optional<qint64> remoteSize)
{
    return QStringLiteral("ADB write verification failed for ") + remotePath +
           QStringLiteral(": local=") + QString::number(localSize) + QStringLiteral(" remote=") +
           (remoteSize ? QString::number(*remoteSize) : QStringLiteral("missing"));
}

std::optional<SnapshotPlan> snapshotPlan(const QString &remotePath)
{
    const QString lower = remotePath.toLower();
    if (!isAndroidDataPath(remotePath))
        return std::nullopt;
    const bool kmz = lower.endsWith(QLatin1String(".kmz"));
    if (!kmz && !endsWithAny(lower, kImageSuffixes))
        return std::nullopt;

    const QString folder = remoteParentFolder(remotePath);
    const QString uuid = remoteBaseName(folder);
    QStringList names;
    if (kmz) {
        names << uuid + QStringLiteral(".kmz");
    } else {
        names << uuid + QStringLiteral(".jpg") << uuid + QStringLiteral(".jpeg")
              << uuid + QStringLiteral(".png");
    }
    QStringList folders{folder};
    // DJI Fly versions disagree on the capital W; size up both spellings.
    QString twin = folder;
    if (twin.contains(QLatin1String("/Waypoint/")))
        folders << twin.replace(twin.indexOf(QLatin1String("/Waypoint/")), 10,
                                QStringLiteral("/waypoint/"));
    else if (twin.contains(QLatin1String("/waypoint/")))
        folders << twin.replace(twin.indexOf(QLatin1String("/waypoint/")), 10,
                                QStringLiteral("/Waypoint/"));

    SnapshotPlan plan;
    plan.kind = kmz ? QStringLiteral("kmz") : QStringLiteral("preview");
    for (const QString &base : folders) {
        for (const QString &name : names) {
            const QString path = base + QLatin1Char('/') + name;
            if (!plan.paths.contains(path))
                plan.paths << path;
        }
    }
    return plan;
}

} // namespace velto::adb
