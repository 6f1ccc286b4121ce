#include "transports/mtp/mounted_storage_files.h"

#include "core/command_result.h"
#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace velto::mtp::mounted_storage_files {

QStringList listDirectories(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return {};
    QStringList names = QDir(path).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    names.removeAll(QString());
    return names;
}

bool fileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool directoryExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

void createDirectory(const QString &path, const QString &remotePath)
{
    if (!QDir().mkpath(path))
        throw RemoteFileError(QStringLiteral("MTP create directory failed"), remotePath);
}

namespace {

std::filesystem::path toFsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toStdString());
#endif
}

} // namespace

ReplaceSteps ReplaceSteps::real()
{
    ReplaceSteps steps;
    steps.renameOver = [](const QString &from, const QString &to) {
        std::error_code error;
        std::filesystem::rename(toFsPath(from), toFsPath(to), error);
        return !error;
    };
    steps.rename = [](const QString &from, const QString &to) {
        return QFile::rename(from, to);
    };
    steps.copy = [](const QString &from, const QString &to) {
        return QFile::copy(from, to);
    };
    return steps;
}

bool copyReplacing(const QString &source, const QString &target, QString *error,
                   const ReplaceSteps &steps)
{
    const QString partial = target + QStringLiteral(".veltolink-part");
    QFile::remove(partial);
    if (!steps.copy(source, partial)) {
        *error = QStringLiteral("cannot write ") + partial;
        QFile::remove(partial);
        return false;
    }
    if (steps.renameOver(partial, target))
        return true;

    // Some mounts (MTP through GVFS) refuse to rename over a file: keep the old file aside
    // until the new one is complete.
    const bool hadTarget = QFileInfo::exists(target);
    const QString old = target + QStringLiteral(".veltolink-old");
    QFile::remove(old);
    if (hadTarget && !steps.rename(target, old)) {
        if (!steps.copy(target, old) || !QFile::remove(target)) {
            QFile::remove(old);
            QFile::remove(partial);
            *error = QStringLiteral("cannot replace the file (the old file was kept)");
            return false;
        }
    }
    const bool written = steps.rename(partial, target) || steps.copy(partial, target);
    QFile::remove(partial);
    if (written) {
        QFile::remove(old);
        return true;
    }
    QFile::remove(target);
    if (hadTarget && !steps.rename(old, target) && steps.copy(old, target))
        QFile::remove(old);
    *error = QStringLiteral("cannot write the file (the old file was kept)");
    return false;
}

void pullFile(const QString &localPath, const QString &mappedPath, const QString &remotePath)
{
    if (!QFileInfo(mappedPath).isFile())
        throw RemoteFileError(QStringLiteral("Remote file not found"), remotePath);
    // No mission is this large: copying it would only fill the disk (backups included).
    if (QFileInfo(mappedPath).size() > kMaxMissionFileBytes)
        throw missionFileTooLargeError(remotePath);
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    QString error;
    if (!copyReplacing(mappedPath, localPath, &error))
        throw RemoteFileError(QStringLiteral("MTP pull failed: ") + error, remotePath);
}

void pushFile(const QString &localPath, const QString &mappedPath, const QString &remotePath)
{
    if (!QFileInfo(localPath).isFile())
        throw RemoteFileError(QStringLiteral("Local file not found"), localPath);
    QDir().mkpath(QFileInfo(mappedPath).absolutePath());
    QString error;
    if (!copyReplacing(localPath, mappedPath, &error))
        throw RemoteFileError(QStringLiteral("MTP push failed: ") + error, remotePath);
}

std::optional<QByteArray> readFileBytes(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kMaxMissionFileBytes ||
        !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void deleteFile(const QString &path, const QString &remotePath)
{
    if (QFileInfo(path).isFile() && !QFile::remove(path))
        throw RemoteFileError(QStringLiteral("MTP delete file failed"), remotePath);
}

std::optional<QDateTime> lastModified(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return std::nullopt;
    return modified.toLocalTime();
}

void setFileModifiedNow(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    std::error_code ignored;
    std::filesystem::last_write_time(toFsPath(path), std::filesystem::file_time_type::clock::now(),
                                     ignored);
}

} // namespace velto::mtp::mounted_storage_files
