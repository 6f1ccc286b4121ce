#include "transports/adb/adb_friendly_name_probe.h"

#include "transports/adb/adb_devices_parser.h"
#include "transports/adb/adb_shell.h"

#include <QRegularExpression>
#include <QStringList>

namespace velto::adb {

namespace {

// Lines no settings value or property holds; the number names the command.
QString beginMarker(qsizetype number)
{
    return QStringLiteral("@@veltolink-name-probe %1@@").arg(number);
}

const QRegularExpression &exitMarker()
{
    static const QRegularExpression pattern(
        QStringLiteral("^@@veltolink-name-probe ([0-9]+) exit ([0-9]+)@@$"));
    return pattern;
}

QString withoutTrailingCr(const QString &line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
}

} // namespace

QString friendlyNameProbeShellText()
{
    // $(...) drops the trailing newlines, so output without one prints the same; printf adds
    // the single newline before the closing marker. A command's stderr stays out of its
    // answer, as in a run of its own.
    QString text = QStringLiteral(
        "p() { o=$(eval \"$2\"); s=$?; "
        "printf '%s\\n' \"@@veltolink-name-probe $1@@\" \"$o\" "
        "\"@@veltolink-name-probe $1 exit $s@@\"; "
        "[ \"$s\" = 0 ] || return 1; "
        "case $o in ''|null|Null|NULL|unknown|Unknown|UNKNOWN) return 1 ;; esac; }; ");
    const QStringList &commands = friendlyNameCommands();
    for (qsizetype i = 0; i < commands.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(" || ");
        text += QStringLiteral("p %1 ").arg(i + 1) + shellQuote(commands[i]);
    }
    // The run's own status says only that the shell ran it.
    return text + QStringLiteral("; true");
}

std::optional<QList<FriendlyNameProbeResult>> parseFriendlyNameProbe(const QString &output)
{
    QStringList lines = output.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<FriendlyNameProbeResult> results;
    qsizetype at = 0;
    while (at < lines.size()) {
        const qsizetype number = results.size() + 1;
        if (number > friendlyNameCommands().size() ||
            withoutTrailingCr(lines[at]) != beginMarker(number))
            return std::nullopt;
        QStringList answer;
        std::optional<int> exitCode;
        for (++at; at < lines.size() && !exitCode; ++at) {
            const QRegularExpressionMatch match = exitMarker().match(withoutTrailingCr(lines[at]));
            if (match.hasMatch() && match.captured(1).toLongLong() == number)
                exitCode = match.captured(2).toInt();
            else
                answer << lines[at];
        }
        if (!exitCode)
            return std::nullopt;
        results << FriendlyNameProbeResult{*exitCode, answer.join(QLatin1Char('\n'))};
    }
    if (results.isEmpty())
        return std::nullopt;
    return results;
}

std::optional<ResolvedFriendlyName>
firstUsableFriendlyName(const QList<FriendlyNameProbeResult> &results)
{
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (auto name = usableFriendlyName(results[i].exitCode, results[i].output))
            return ResolvedFriendlyName{i, std::move(*name)};
    }
    return std::nullopt;
}

} // namespace velto::adb
