#pragma once

// File reading and writing shared by the commands that work on local files.

#include "core/errors.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace velto::cli {

// The whole file; throws StateError naming the file when it cannot be read.
inline QByteArray readInputFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StateError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw StateError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

// Replaces the file as a whole (a failed write leaves the old content); throws StateError.
inline void writeOutputFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw StateError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace velto::cli
