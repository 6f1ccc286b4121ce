#include "missions/waypoint_root_memory.h"

namespace velto {

void WaypointRootStore::remember(const QString &deviceId, const QString &root)
{
    if (root.isEmpty())
        return;
    m_byDevice.insert(deviceId, root);
    m_priority.removeAll(root);
    m_priority.prepend(root);
    while (m_priority.size() > kMaxPriorityRoots)
        m_priority.removeLast();
}

void WaypointRootStore::forget(const QString &deviceId)
{
    m_byDevice.remove(deviceId);
}

QStringList WaypointRootStore::orderedRoots(const QString &deviceId,
                                            const QStringList &defaults) const
{
    QStringList ordered;
    auto add = [&ordered](const QString &root) {
        if (!root.isEmpty() && !ordered.contains(root))
            ordered.append(root);
    };
    add(rootFor(deviceId));
    for (const QString &root : m_priority)
        add(root);
    for (const QString &root : defaults)
        add(root);
    return ordered;
}

void WaypointRootStore::clear()
{
    m_byDevice.clear();
    m_priority.clear();
}

} // namespace velto
