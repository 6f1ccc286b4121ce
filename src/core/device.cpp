#include "core/device.h"

namespace velto {

QString connectionTypeLabel(ConnectionType type)
{
    const int ordinal = static_cast<int>(type);
    if (ordinal >= 2)
        return QStringLiteral("iOS");
    if (ordinal == 1)
        return QStringLiteral("MTP");
    return QStringLiteral("ADB");
}

QString connectionTypeName(ConnectionType type)
{
    switch (type) {
    case ConnectionType::adb:
        return QStringLiteral("adb");
    case ConnectionType::mtp:
        return QStringLiteral("mtp");
    case ConnectionType::iosAfc:
        return QStringLiteral("iosAfc");
    }
    return {};
}

std::optional<ConnectionType> connectionTypeFromName(const QString &name)
{
    for (auto type : {ConnectionType::adb, ConnectionType::mtp, ConnectionType::iosAfc}) {
        if (connectionTypeName(type) == name)
            return type;
    }
    return std::nullopt;
}

bool sameDevice(const Device &a, const Device &b)
{
    return a.id == b.id && a.connectionType == b.connectionType;
}

} // namespace velto
