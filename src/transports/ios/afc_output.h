#pragma once

// Pure helpers of the iOS AFC transport: how command lines for afcclient are written and
// split, and how its console output is cleaned and read. No process is run here, so
// everything can be checked against captured afcclient output.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace velto::afc {

// DJI Fly's bundle identifier: whose Documents container house arrest vends to us.
inline constexpr auto kDjiFlyAppId = "com.dji.golite";
// Where DJI Fly keeps its waypoint missions, relative to the container root.
inline constexpr auto kWaylineMissionFolder = "Documents/wayline_mission";
// Device ids of this transport are this prefix followed by the UDID.
inline constexpr auto kDeviceIdPrefix = "ios-afc:";

// "\x1B\[[0-9;]*[A-Za-z]": colour and cursor codes some afcclient builds print.
const QRegularExpression &ansiEscapePattern();
// One line of "ls -l"; capture 1 is the name, which may contain blanks.
const QRegularExpression &longLsPattern();
// Mission folder names.
const QRegularExpression &uuidPattern();

// "ios-afc:" + udid.
QString deviceIdForUdid(const QString &udid);
// The UDID of a device id; an id without the prefix is taken as the UDID itself.
QString extractUdid(const QString &deviceId);

// Wraps a path for a command text: every "\" doubled, every double quote preceded by a
// "\", the whole in double quotes.
QString quote(const QString &text);

// Splits a command text into afcclient arguments. Double quotes group (and are dropped),
// blanks and tabs separate outside quotes. Backslashes are passed on as written, so a
// "\" that quote() doubled reaches afcclient doubled (Windows treats "\\" in a path like
// "\"). The one escape honoured is quote()'s "\"" for a literal double quote, so a name
// holding a double quote cannot split into extra arguments.
QStringList splitCommandArgs(const QString &command);

// Cleans afcclient's console output: colour codes removed, trailing blanks cut, the
// interactive prompt ("afc:/Documents> ") dropped from any line carrying one, blank
// lines left out. Lines are joined with "\n".
QString normalizeAfcOutput(const QString &output);

// Whether the (normalised) output reports a missing path: "not found" in any case, or
// AFC's object-not-found status "(8)".
bool containsNotFound(const QString &output);

// Whether the (normalised) output reports a failure: contains "error:" in any case.
bool containsAfcError(const QString &output);

// Whether an output of "mkdir" only says the folder is already there.
bool mkdirOutputSaysExists(const QString &output);

// One entry of a long listing.
struct AfcEntry {
    QString name;
    bool isDirectory = false;
};

// Reads one trimmed "ls -l" line. Lines not starting with "d" or "-" (totals, messages)
// give nullopt, as do ".", ".." and empty names. A line that does not fit the long
// layout gives its last word as the name.
std::optional<AfcEntry> parseLsLine(const QString &trimmedLine);

// Every entry of a normalised "ls -l" output, in order.
QList<AfcEntry> parseLongListing(const QString &output);

// Answer of "info".
struct AfcStat {
    bool isDirectory = false;
    // Modification time in nanoseconds since 1970-01-01 UTC; nullopt when absent.
    std::optional<qint64> mtimeNanos;
    // Bytes; nullopt when absent.
    std::optional<qint64> size;
};

// Reads the JSON object of an "info" output, found between the first "{" and the last
// "}" (afcclient may print other text around it). nullopt when there is no object.
std::optional<AfcStat> parseInfoOutput(const QString &output);

// The names of a plain "ls" output: trimmed lines, without empty lines, "." and "..".
QStringList namesFromPlainListing(const QString &output);

// One mission scan record per name that looks like a UUID, in the given order: keys
// "uuid", "missionPath" and "previewPath" (texts), "previewAvailable" (always true: the
// preview is never checked) and "unixSeconds" (always null: the listing has no times).
QList<QVariantMap> missionRecordsFromNames(const QStringList &names);

} // namespace velto::afc
