#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>

namespace velto {

// Declaration order is the ranking ordinal used wherever connection kinds are compared.
enum class ConnectionType { adb = 0, mtp = 1, iosAfc = 2 };

// "ADB", "MTP" or "iOS": the label shown to users.
QString connectionTypeLabel(ConnectionType type);
// "adb", "mtp" or "iosAfc": the name used on command lines and in scripts.
QString connectionTypeName(ConnectionType type);
std::optional<ConnectionType> connectionTypeFromName(const QString &name);

// One reachable phone or controller. Immutable; identity is (id, connectionType), the
// name is only a label and is deliberately left out of sameDevice().
struct Device {
    QString id;
    QString name;
    ConnectionType connectionType = ConnectionType::adb;
};

bool sameDevice(const Device &a, const Device &b);

} // namespace velto

Q_DECLARE_METATYPE(velto::Device)
