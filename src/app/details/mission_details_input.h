#pragma once

#include "core/kmz/kmz_mission_details_parser.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velto {

// What the details dialog shows of one mission, read and parsed before it opens.
struct MissionDetailsInput {
    std::optional<QByteArray> previewBytes; // PNG or JPEG
    QString title;                          // local file name or device mission uuid
    QString modifiedText;                   // already formatted for display
    QString path;                           // local file path or the mission's kmzPath
    MissionDetailsData data;
};

} // namespace velto
