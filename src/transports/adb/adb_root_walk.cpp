#include "transports/adb/adb_root_walk.h"

#include <QHash>
#include <QStringList>

namespace velto::adb {

namespace {

const QString kHeader = QStringLiteral("velto-walk");
const QString kEnd = QStringLiteral("velto-end");
const QString kMissionSuffix = QStringLiteral(".kmz");

// "-" or anything that is no whole number is an unreadable time.
std::optional<QDateTime> timeField(const QString &field)
{
    bool ok = false;
    const qint64 seconds = field.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

std::optional<WaypointRootFolder> folderLine(const QStringList &fields)
{
    if (fields.size() != 4)
        return std::nullopt;
    WaypointRootFolder folder;
    folder.name = fields[1];
    if (fields[2] == QLatin1String("1"))
        folder.hasMissionFile = true;
    else if (fields[2] != QLatin1String("0"))
        return std::nullopt;
    const QString &preview = fields[3];
    if (preview == QLatin1String("jpg") || preview == QLatin1String("jpeg") ||
        preview == QLatin1String("png"))
        folder.previewExtension = preview;
    else if (preview != QLatin1String("-"))
        return std::nullopt;
    return folder;
}

// The times a "T" line gives, by folder name; false for a line that is no such line.
struct FolderTimes {
    std::optional<QDateTime> missionFile;
    std::optional<QDateTime> folder;
};

bool timeLine(const QStringList &fields, QHash<QString, FolderTimes> &times)
{
    if (fields.size() != 3)
        return false;
    const std::optional<QDateTime> time = timeField(fields[1]);
    if (!time)
        return false;
    const QString &path = fields[2];
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        times[path].folder = time;
        return true;
    }
    const QString name = path.left(slash);
    if (path != name + QLatin1Char('/') + name + kMissionSuffix)
        return false;
    times[name].missionFile = time;
    return true;
}

} // namespace

QString uuidCasePattern()
{
    const QString hex = QStringLiteral("[0-9A-Fa-f]");
    const int groups[] = {8, 4, 4, 4, 12};
    QString pattern;
    for (int group : groups) {
        if (!pattern.isEmpty())
            pattern += QLatin1Char('-');
        pattern += hex.repeated(group);
    }
    return pattern;
}

QString statCommandShellText()
{
    return QStringLiteral("S=stat; command -v stat >/dev/null 2>&1 || S='toybox stat'");
}

QString waypointRootsWalkShellText(const QStringList &quotedRoots)
{
    // Functions keep the text short whatever the number of roots. Inside a root the names
    // are UUIDs, so the list handed to `stat` is split on blanks safely; the root itself
    // is entered with `cd` and never split. A root that cannot be entered lists nothing.
    QString text = statCommandShellText() +
                   QStringLiteral("; vt() { $S -c 'T %Y %n' \"$@\" 2>/dev/null; }; "
                                  "vw() { if [ -d \"$1\" ]; then echo 'velto-walk 1'; "
                                  "if cd \"$1\" 2>/dev/null; then g=; i=0; for n in *; do "
                                  "[ -d \"$n\" ] || continue; case \"$n\" in ") +
                   uuidCasePattern() +
                   QStringLiteral(") ;; *) continue ;; esac; k=0; p=-; "
                                  "if [ -f \"$n/$n.kmz\" ]; then k=1; for e in jpg jpeg png; do "
                                  "if [ -f \"map_preview/$n/$n.$e\" ]; then p=$e; break; fi; "
                                  "done; g=\"$g $n $n/$n.kmz\"; i=$((i + 1)); if [ $i -ge ") +
                   QString::number(kWalkStatFolders) +
                   QStringLiteral(" ]; then vt $g; g=; i=0; fi; fi; echo \"F $n $k $p\"; done; "
                                  "[ -z \"$g\" ] || vt $g; fi; "
                                  "else echo 'velto-walk 0'; fi; echo 'velto-end'; }");
    for (const QString &root : quotedRoots)
        text += QStringLiteral("; vw ") + root;
    return text;
}

QString waypointRootWalkShellText(const QString &quotedRoot)
{
    return waypointRootsWalkShellText({quotedRoot});
}

std::optional<WaypointRootListing> parseWaypointRootWalk(const QString &output)
{
    QStringList lines;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    if (lines.size() < 2 || lines.last() != kEnd)
        return std::nullopt;
    WaypointRootListing listing;
    if (lines.first() == kHeader + QStringLiteral(" 1"))
        listing.rootExists = true;
    else if (lines.first() != kHeader + QStringLiteral(" 0"))
        return std::nullopt;
    QHash<QString, FolderTimes> times;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        if (!listing.rootExists)
            return std::nullopt;
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString &kind = fields.first();
        if (kind == QLatin1String("T")) {
            if (!timeLine(fields, times))
                return std::nullopt;
            continue;
        }
        std::optional<WaypointRootFolder> folder =
            kind == QLatin1String("F") ? folderLine(fields) : std::nullopt;
        if (!folder)
            return std::nullopt;
        listing.folders << std::move(*folder);
    }
    qsizetype timed = 0;
    for (WaypointRootFolder &folder : listing.folders) {
        const auto found = times.constFind(folder.name);
        if (found == times.cend())
            continue;
        // Times are only asked for folders that hold their mission file.
        if (!folder.hasMissionFile)
            return std::nullopt;
        ++timed;
        folder.missionFileTime = found->missionFile;
        if (!folder.missionFileTime)
            folder.folderTime = found->folder;
    }
    if (timed != times.size())
        return std::nullopt;
    return listing;
}

std::optional<QList<WaypointRootListing>> parseWaypointRootsWalk(const QString &output,
                                                                 qsizetype roots)
{
    QList<WaypointRootListing> listings;
    QString part;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        part += line + QLatin1Char('\n');
        if (line.trimmed() != kEnd)
            continue;
        std::optional<WaypointRootListing> listing = parseWaypointRootWalk(part);
        if (!listing)
            return std::nullopt;
        listings << std::move(*listing);
        part.clear();
    }
    if (listings.size() != roots || !part.trimmed().isEmpty())
        return std::nullopt;
    return listings;
}

} // namespace velto::adb
