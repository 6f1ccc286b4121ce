#include "app/devices/rapid_refresh_tracker.h"

namespace velto::app {

bool RapidRefreshTracker::recordPress(const QDateTime &now)
{
    m_presses.append(now);
    m_presses.removeIf([&now](const QDateTime &press) { return press.msecsTo(now) > kWindowMs; });
    if (m_presses.size() < kPressesBeforeWarning)
        return false;
    if (m_lastWarning && m_lastWarning->msecsTo(now) < kWarningSpacingMs)
        return false;
    m_lastWarning = now;
    return true;
}

} // namespace velto::app
