#pragma once

#include <QString>

namespace velto::app {

// The one guard of every iOS support dialog, the setup offers and the plain error notices
// alike: while one is open (or a setup runs in it) no other opens, so a refresh that finds
// the same problem again does not stack a second dialog on the first.
inline QString iosSupportGuard()
{
    return QStringLiteral("iosSupportDialog");
}

} // namespace velto::app
