#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace velto {

// Which waypoint roots held missions lately: per device, and a short list across devices so
// a new device of a known kind goes straight to the right folder. Kept for the run only,
// never written to disk. Only touched from the event loop, so no locking.
class WaypointRootStore {
public:
    static constexpr int kMaxPriorityRoots = 8;

    // Ignored for an empty root. Makes it the device's root and the most recent priority
    // entry, dropping entries beyond the eighth.
    void remember(const QString &deviceId, const QString &root);
    // Drops the device's entry only; the priority list keeps the root.
    void forget(const QString &deviceId);

    QString rootFor(const QString &deviceId) const { return m_byDevice.value(deviceId); }
    const QStringList &priority() const { return m_priority; }

    // The device's root, then the priority list, then the defaults: each once, empties
    // skipped.
    QStringList orderedRoots(const QString &deviceId, const QStringList &defaults) const;

    void clear();

private:
    QHash<QString, QString> m_byDevice;
    QStringList m_priority;
};

// The stores every MissionService of an application shares (the application owns one and
// hands it to each): roots found by listing, and roots reported by the Windows mission scan
// of MTP devices, kept apart.
struct WaypointRootMemory {
    WaypointRootStore preferred;
    WaypointRootStore windows;
};

} // namespace velto
