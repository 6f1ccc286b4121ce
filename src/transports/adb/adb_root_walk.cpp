#include "transports/adb/adb_root_walk.h"

#include <QStringList>

namespace velto::adb {

namespace {

const QString kHeader = QStringLiteral("velto-walk");
const QString kEnd = QStringLiteral("velto-end");

QString statSeconds(const QString &variable)
{
    return QStringLiteral("$(stat -c %Y \"") + variable +
           QStringLiteral("\" 2>/dev/null || toybox stat -c %Y \"") + variable +
           QStringLiteral("\" 2>/dev/null)");
}

// "-" or anything that is no whole number is an unreadable time.
std::optional<QDateTime> timeField(const QString &field)
{
    bool ok = false;
    const qint64 seconds = field.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

std::optional<WaypointRootFolder> folderLine(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() != 6 || fields[0] != QLatin1String("F"))
        return std::nullopt;
    WaypointRootFolder folder;
    folder.name = fields[1];
    if (fields[2] == QLatin1String("1"))
        folder.hasMissionFile = true;
    else if (fields[2] != QLatin1String("0"))
        return std::nullopt;
    folder.missionFileTime = timeField(fields[3]);
    folder.folderTime = timeField(fields[4]);
    const QString &preview = fields[5];
    if (preview == QLatin1String("jpg") || preview == QLatin1String("jpeg") ||
        preview == QLatin1String("png"))
        folder.previewExtension = preview;
    else if (preview != QLatin1String("-"))
        return std::nullopt;
    return folder;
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

QString waypointRootsWalkShellText(const QStringList &quotedRoots)
{
    // One function walks a root; it is called once per root so the text stays short
    // whatever the number of roots.
    QString text =
        QStringLiteral("w() { r=\"$1\"; if [ -d \"$r\" ]; then echo 'velto-walk 1'; for d in "
                       "\"$r\"/*; do [ -d \"$d\" ] || continue; n=${d##*/}; case \"$n\" in ") +
        uuidCasePattern() +
        QStringLiteral(") ;; *) continue ;; esac; k=0; m=; t=; p=-; f=\"$d/$n.kmz\"; "
                       "if [ -f \"$f\" ]; then k=1; m=") +
        statSeconds(QStringLiteral("$f")) + QStringLiteral("; case \"$m\" in ''|*[!0-9]*) t=") +
        statSeconds(QStringLiteral("$d")) +
        QStringLiteral(";; esac; for e in jpg jpeg png; do "
                       "if [ -f \"$r/map_preview/$n/$n.$e\" ]; then p=$e; break; fi; done; fi; "
                       "echo \"F $n $k ${m:--} ${t:--} $p\"; done; "
                       "else echo 'velto-walk 0'; fi; echo 'velto-end'; }");
    for (const QString &root : quotedRoots)
        text += QStringLiteral("; w ") + root;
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
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        std::optional<WaypointRootFolder> folder = folderLine(lines[i]);
        if (!folder || !listing.rootExists)
            return std::nullopt;
        listing.folders << std::move(*folder);
    }
    return listing;
}

} // namespace velto::adb

namespace velto::adb {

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
