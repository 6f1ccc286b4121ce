#include "transports/adb/adb_mission_stream.h"

#include "transports/adb/adb_root_walk.h"

namespace velto::adb {

QString missionFilesStreamShellText(const QString &quotedRoot, qint64 maxFileBytes)
{
    // The size is compared as text length first: a 32-bit shell would misread a huge one.
    const QString limit = QString::number(maxFileBytes);
    return QStringLiteral("r=") + quotedRoot +
           QStringLiteral("; if [ -d \"$r\" ]; then for d in \"$r\"/*; do "
                          "[ -d \"$d\" ] || continue; n=${d##*/}; case \"$n\" in ") +
           uuidCasePattern() +
           QStringLiteral(") ;; *) continue ;; esac; f=\"$d/$n.kmz\"; [ -f \"$f\" ] || continue; "
                          "s=$(stat -c %s \"$f\" 2>/dev/null || toybox stat -c %s \"$f\" "
                          "2>/dev/null); case \"$s\" in ''|*[!0-9]*) "
                          "echo \"velto-unreadable $n\"; continue;; esac; "
                          "if [ ! -r \"$f\" ]; then echo \"velto-unreadable $n\"; continue; fi; "
                          "if [ ${#s} -gt ") +
           QString::number(limit.size()) + QStringLiteral(" ] || [ \"$s\" -gt ") + limit +
           QStringLiteral(" ]; then echo \"velto-large $n $s\"; continue; fi; "
                          "echo \"velto-file $n $s\"; cat \"$f\"; echo; echo \"velto-eof $n\"; "
                          "done; fi; echo velto-end");
}

} // namespace velto::adb
