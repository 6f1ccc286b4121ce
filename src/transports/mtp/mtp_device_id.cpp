#include "transports/mtp/mtp_device_id.h"

#include <QByteArray>
#include <QRegularExpression>

#include <array>
#include <stdexcept>

namespace velto::mtp {

namespace {
constexpr auto kBase64Options = QByteArray::Base64UrlEncoding;
} // namespace

QString encodeWindowsWpdId(const QString &shellPath)
{
    return QLatin1String(kWpdIdPrefix) +
           QString::fromLatin1(shellPath.toUtf8().toBase64(kBase64Options));
}

QString encodeFsId(const QString &root)
{
    return QLatin1String(kFsIdPrefix) + root;
}

bool isWindowsWpdDevice(const QString &id)
{
    return id.startsWith(QLatin1String(kWpdIdPrefix));
}

QString windowsWpdPath(const QString &id)
{
    const QByteArray encoded = id.mid(int(qstrlen(kWpdIdPrefix))).toLatin1();
    return QString::fromUtf8(QByteArray::fromBase64(encoded, kBase64Options));
}

QString extractFsRoot(const QString &id)
{
    if (isWindowsWpdDevice(id))
        return windowsWpdPath(id);
    if (id.startsWith(QLatin1String(kFsIdPrefix)))
        return id.mid(int(qstrlen(kFsIdPrefix)));
    throw std::invalid_argument(
        (QStringLiteral("Not a filesystem MTP device: ") + id).toUtf8().toStdString());
}

QString stripRemotePrefix(const QString &remotePath)
{
    static const std::array<QLatin1String, 7> prefixes = {
        QLatin1String("/sdcard/"),
        QLatin1String("sdcard/"),
        QLatin1String("/storage/emulated/0/"),
        QLatin1String("storage/emulated/0/"),
        QLatin1String("/mnt/sdcard/"),
        QLatin1String("mnt/sdcard/"),
        QLatin1String("/"),
    };
    QString path = remotePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QLatin1String prefix : prefixes) {
        if (path.startsWith(prefix))
            return path.mid(prefix.size());
    }
    return path;
}

QString labelForRoot(const QString &root)
{
    QString trimmed = root;
    if (trimmed.size() > 1 &&
        (trimmed.endsWith(QLatin1Char('\\')) || trimmed.endsWith(QLatin1Char('/'))))
        trimmed.chop(1);
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = trimmed.split(separators, Qt::SkipEmptyParts);
    return parts.isEmpty() ? trimmed : parts.last();
}

QString normalizeFsPath(const QString &path)
{
    if (path.size() > 1 && (path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/'))))
        return path.chopped(1);
    return path;
}

QString encodeLibmtpId(const QString &courierDevicePath)
{
    return QLatin1String(kLibmtpIdPrefix) + courierDevicePath;
}

bool isLibmtpDevice(const QString &id)
{
    return id.startsWith(QLatin1String(kLibmtpIdPrefix));
}

QString libmtpDevicePath(const QString &id)
{
    return isLibmtpDevice(id) ? id.mid(qsizetype(qstrlen(kLibmtpIdPrefix))) : QString();
}

} // namespace velto::mtp
