#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// A mission DJI Fly keeps on a device: a folder named by the UUID below a waypoint root,
// holding "<uuid>.kmz", with an optional preview under "<root>/map_preview/<uuid>/".
// Two missions are the same mission when their uuids are equal.
struct Mission {
    QString uuid;
    QString kmzPath;
    std::optional<QString> previewPath;
    // Local time; the Unix epoch stands for "unknown" (see isUnknownMissionTime).
    QDateTime modifiedAt;
    // Whether a preview picture is believed to exist at previewPath.
    bool hasPreview = false;
    // Absent until the mission file was read and counted.
    std::optional<int> waypointCount;
};

// The epoch as a local date-time: the date of a mission whose time could not be read.
QDateTime unknownMissionTime();
// True for the epoch and for an invalid date-time.
bool isUnknownMissionTime(const QDateTime &time);

// Whether a folder name is a mission UUID (8-4-4-4-12 hex digits, either case, whole name).
bool isMissionUuid(const QString &name);

// Newest first by modifiedAt; unknown dates (the epoch) therefore sort last.
void sortMissionsNewestFirst(QList<Mission> &missions);

// Adds the mission, or replaces an entry with the same uuid when the new one is later;
// an earlier or equal duplicate is dropped.
void keepNewerMission(QList<Mission> &missions, const Mission &mission);

// The part of a remote path before its last "/"; the whole path when there is no "/" or
// the only "/" is its first character.
QString remoteFolderOf(const QString &path);

// R + "/" + U + "/" + U + ".kmz".
QString missionKmzPathIn(const QString &root, const QString &uuid);
// The preview candidates in the order DJI Fly is checked for them: ".jpg", ".jpeg", ".png".
QStringList missionPreviewCandidatesIn(const QString &root, const QString &uuid);

// The waypoint root holding a mission: the folder two levels above its mission file.
QString missionWaypointRoot(const Mission &mission);

} // namespace velto
