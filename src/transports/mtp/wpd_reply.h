#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace velto::mtp {

// Reading the WPD action script's reply out of everything a PowerShell run printed.
// PowerShell mixes warnings, progress records and profile noise into its streams, so the
// reply is found by shape, not by position. All functions are pure except
// interpretWpdReply, which also writes the diagnostics lines of a failed action.

// Copies a JSON object into a map keyed by the text form of each key, values unchanged.
QVariantMap toStringKeyedMap(const QJsonObject &object);

// The last line of `output` (split at line feeds, each trimmed) that starts with "{",
// ends with "}" and parses as a JSON object. Lines that fail to parse are skipped.
std::optional<QVariantMap> extractLastJsonObject(const QString &output);

// The caller's view of a reply's `data`: an object is the map itself; anything else
// (array, scalar, null or missing) is wrapped as {"values": data}.
QVariantMap resultMapFromData(const QVariant &data);

// The decision on one finished run of `action` (stdout and stderr as printed):
// a reply with `ok` exactly true gives its result map; otherwise a StateError is thrown,
// "Windows WPD bridge returned no parsable JSON for <action>" when no reply line exists,
// "Windows WPD bridge failed (<action>): <error>" for a failure reply. The exit status is
// deliberately not an input: the reply line alone decides.
QVariantMap interpretWpdReply(const QString &action, const QString &standardOutput,
                              const QString &standardError);

// The joined output as it is logged for a run without a reply: at most 700 characters,
// then "...".
QString clipForLog(const QString &text);

} // namespace velto::mtp
