#pragma once

#include "core/convert/route_model.h"

#include <QStringList>

#include <vector>

namespace velto::test {

// The notes' keys in order, to compare with the keys a case expects.
inline QStringList keysOf(const std::vector<convert::RouteNote> &notes)
{
    QStringList keys;
    for (const convert::RouteNote &note : notes)
        keys << note.key;
    return keys;
}

} // namespace velto::test
