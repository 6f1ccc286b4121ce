#include "missions/mission.h"

#include <QRegularExpression>

#include <algorithm>

namespace velto {

QDateTime unknownMissionTime()
{
    return QDateTime::fromSecsSinceEpoch(0).toLocalTime();
}

bool isUnknownMissionTime(const QDateTime &time)
{
    return !time.isValid() || time.toMSecsSinceEpoch() == 0;
}

bool isMissionUuid(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return pattern.match(name).hasMatch();
}

namespace {
qint64 sortKey(const Mission &mission)
{
    return isUnknownMissionTime(mission.modifiedAt) ? 0 : mission.modifiedAt.toMSecsSinceEpoch();
}
} // namespace

void sortMissionsNewestFirst(QList<Mission> &missions)
{
    std::stable_sort(missions.begin(), missions.end(),
                     [](const Mission &a, const Mission &b) { return sortKey(a) > sortKey(b); });
}

void keepNewerMission(QList<Mission> &missions, const Mission &mission)
{
    for (Mission &existing : missions) {
        if (existing.uuid != mission.uuid)
            continue;
        if (sortKey(mission) > sortKey(existing))
            existing = mission;
        return;
    }
    missions.append(mission);
}

QString remoteFolderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return path;
    return path.left(slash);
}

QString missionKmzPathIn(const QString &root, const QString &uuid)
{
    return root + QLatin1Char('/') + uuid + QLatin1Char('/') + uuid + QStringLiteral(".kmz");
}

QStringList missionPreviewCandidatesIn(const QString &root, const QString &uuid)
{
    const QString stem =
        root + QStringLiteral("/map_preview/") + uuid + QLatin1Char('/') + uuid + QLatin1Char('.');
    return {stem + QStringLiteral("jpg"), stem + QStringLiteral("jpeg"),
            stem + QStringLiteral("png")};
}

QString missionWaypointRoot(const Mission &mission)
{
    return remoteFolderOf(remoteFolderOf(mission.kmzPath));
}

} // namespace velto
