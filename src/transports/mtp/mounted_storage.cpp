#include "transports/mtp/mounted_storage.h"

#include "transports/mtp/mtp_device_id.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace velto::mtp {

namespace fs = std::filesystem;

namespace {

const std::array<QLatin1String, 6> kAndroidStorageMarkers = {
    QLatin1String("Android"),  QLatin1String("DCIM"),   QLatin1String("Download"),
    QLatin1String("Pictures"), QLatin1String("Movies"), QLatin1String("Music"),
};

fs::path toFsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(path.toStdString());
#endif
}

bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

QString childPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QStringList subFoldersByName(const QString &folder)
{
    QStringList result;
    const QStringList names =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        result << childPath(folder, name);
    return result;
}

bool holdsAndroidMarker(const QString &folder)
{
    return std::any_of(kAndroidStorageMarkers.begin(), kAndroidStorageMarkers.end(),
                       [&](QLatin1String marker) { return isFolder(childPath(folder, marker)); });
}

// An existence test that tells "not there" from "cannot tell".
bool folderExistsOrThrow(const fs::path &path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory)
        throw fs::filesystem_error("Exists failed", path, error);
    return fs::is_directory(status);
}

// The first sub-folder of the root (in name order) that holds an "Android" folder.
std::optional<fs::path> nestedAndroidParent(const fs::path &root)
{
    std::error_code error;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            folders.push_back(it->path());
    }
    if (error)
        throw fs::filesystem_error("Exists failed", root, error);
    std::sort(folders.begin(), folders.end());
    for (const fs::path &folder : folders) {
        if (folderExistsOrThrow(folder / "Android"))
            return folder;
    }
    return std::nullopt;
}

QString fromFsPath(const fs::path &path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QString::fromStdString(path.string());
#endif
}

} // namespace

QStringList defaultMountSearchFolders()
{
#ifdef Q_OS_WIN
    return {};
#else
    QStringList folders;
    const uid_t uid = getuid();
    QString user = qEnvironmentVariable("USER");
    if (const passwd *entry = getpwuid(uid); entry && entry->pw_name)
        user = QString::fromLocal8Bit(entry->pw_name);
    folders << QStringLiteral("/run/user/%1/gvfs").arg(uid);
    if (!user.isEmpty())
        folders << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    folders << QStringLiteral("/Volumes");
    return folders;
#endif
}

QStringList discoverMountRoots(const std::optional<QStringList> &searchFolders)
{
    QStringList roots;
#ifdef Q_OS_WIN
    if (!searchFolders) {
        for (char letter = 'D'; letter <= 'Z'; ++letter) {
            const QString root = QString(QLatin1Char(letter)) + QStringLiteral(":\\");
            if (isFolder(root))
                roots << root;
        }
        return roots;
    }
#endif
    for (const QString &folder : searchFolders.value_or(defaultMountSearchFolders())) {
        if (isFolder(folder))
            roots << subFoldersByName(folder);
    }
    return roots;
}

bool looksLikeAndroidPhoneStorage(const QString &root, bool allowStorageLevel)
{
    if (!isFolder(root))
        return false;
    if (holdsAndroidMarker(root))
        return true;
    if (!allowStorageLevel)
        return false;
    const QStringList storages = subFoldersByName(root);
    return std::any_of(storages.begin(), storages.end(), holdsAndroidMarker);
}

QString gvfsScheme(const QString &root)
{
    static const QRegularExpression scheme(QStringLiteral("^([a-z][a-z0-9+.-]+):[a-z-]+="));
    const QRegularExpressionMatch match = scheme.match(labelForRoot(root));
    return match.hasMatch() ? match.captured(1) : QString();
}

namespace {

// A camera's card by the DCF rule: DCIM holds folders "<3 digits><5 characters>"
// ("100MEDIA", "101_PANA") and no other Android marker is there.
bool looksLikeCameraCard(const QString &root)
{
    static const QRegularExpression dcfFolder(QStringLiteral("^[1-9][0-9]{2}[0-9A-Za-z_]{5}$"));
    for (const QLatin1String marker : kAndroidStorageMarkers) {
        if (marker != QLatin1String("DCIM") && isFolder(childPath(root, marker)))
            return false;
    }
    const QStringList names =
        QDir(childPath(root, QStringLiteral("DCIM"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(names.begin(), names.end(),
                       [](const QString &name) { return dcfFolder.match(name).hasMatch(); });
}

} // namespace

bool isPhoneMountRoot(const QString &root)
{
    const QString scheme = gvfsScheme(root);
    if (!scheme.isEmpty())
        return scheme == QLatin1String("mtp") && looksLikeAndroidPhoneStorage(root, true);
    if (!looksLikeAndroidPhoneStorage(root))
        return false;
#ifdef Q_OS_WIN
    return true;
#else
    return !looksLikeCameraCard(root);
#endif
}

QString resolveFilesystemPath(const QString &root, const QString &remotePath, QChar separator)
{
    const QString relative = stripRemotePrefix(remotePath);
    QString base = root;
    if (relative.startsWith(QLatin1String("Android/")) &&
        !isFolder(childPath(root, QStringLiteral("Android")))) {
        if (const std::optional<fs::path> parent = nestedAndroidParent(toFsPath(root)))
            base = fromFsPath(*parent);
    }
    QString native = relative;
    native.replace(QLatin1Char('/'), separator);
    if (native.isEmpty())
        return base;
    QString mapped = base;
    if (!mapped.endsWith(separator))
        mapped += separator;
    mapped += native;
    return normalizeFsPath(mapped);
}

} // namespace velto::mtp
