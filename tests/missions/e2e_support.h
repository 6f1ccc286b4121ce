#pragma once

// Shared by the end-to-end mission tests: folder snapshots of fake devices, and a private
// home and temporary folder for what the commands save.

#include "cli_runner.h"
#include "test_support.h"

#include <QDateTime>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>

namespace velto::test {

// Every file below a host folder with its content, by path relative to the folder.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(folder.size()), readFile(path));
    }
    return files;
}

// Paths whose content differs between two snapshots (added, changed or removed), sorted.
inline QStringList changedFiles(const QMap<QString, QByteArray> &before,
                                const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (!after.contains(it.key()))
            changed << it.key();
    }
    changed.sort();
    return changed;
}

// A local time as the missions command prints it: ISO 8601 with the UTC offset.
inline QString withOffset(const QDateTime &local)
{
    const int seconds = local.offsetFromUtc();
    if (seconds == 0)
        return local.toString("yyyy-MM-ddTHH:mm:ss") + "Z";
    const int minutes = std::abs(seconds) / 60;
    return local.toString("yyyy-MM-ddTHH:mm:ss") + (seconds < 0 ? "-" : "+") +
           QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
}

// HOME and TMPDIR point into private folders while the object lives, so backups, staging
// folders and logs of the commands stay inside the test.
struct PrivateHome {
    QTemporaryDir home;
    ScopedEnv homeEnv{"HOME", home.path().toUtf8()};
    QTemporaryDir privateTemp;
    ScopedEnv tmpEnv{"TMPDIR", privateTemp.path().toUtf8()};
};

} // namespace velto::test
