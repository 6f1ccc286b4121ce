#pragma once

#include <QDateTime>

#include <functional>

namespace velto::app {

// The local time now. Controllers take one so tests can move time without waiting.
using Clock = std::function<QDateTime()>;

inline Clock systemClock()
{
    return [] {
        return QDateTime::currentDateTime();
    };
}

} // namespace velto::app
