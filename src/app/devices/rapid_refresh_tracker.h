#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

namespace velto::app {

// Counts presses of the refresh button. Many presses in a short time usually mean the
// device does not show up because another program holds its USB interface, which is
// worth one warning rather than one per press.
class RapidRefreshTracker {
public:
    static constexpr qint64 kWindowMs = 25'000;
    static constexpr int kPressesBeforeWarning = 6;
    static constexpr qint64 kWarningSpacingMs = 20'000;

    // Records a press at `now`; true when this press should warn (more than five presses
    // within 25 seconds, and no warning in the last 20 seconds).
    bool recordPress(const QDateTime &now);

private:
    QList<QDateTime> m_presses;
    std::optional<QDateTime> m_lastWarning;
};

} // namespace velto::app
