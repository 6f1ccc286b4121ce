#include "core/mission_json.h"

namespace velto::courier {

namespace {

void appendString(std::string &out, std::string_view text)
{
    out += '"';
    out += jsonEscape(text);
    out += '"';
}

} // namespace

std::string missionsToJson(const std::vector<MissionRecord> &records)
{
    std::string out = "[";
    bool first = true;
    for (const MissionRecord &record : records) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"uuid\":";
        appendString(out, record.uuid);
        out += ",\"missionPath\":";
        appendString(out, record.missionPath);
        out += ",\"previewPath\":";
        if (record.previewPath)
            appendString(out, *record.previewPath);
        else
            out += "null";
        out += ",\"previewAvailable\":";
        out += record.previewPath ? "true" : "false";
        out += ",\"unixSeconds\":";
        out += record.unixSeconds ? std::to_string(*record.unixSeconds) : std::string("null");
        out += ",\"waypointRoot\":";
        appendString(out, record.waypointRoot);
        out += '}';
    }
    out += "]\n";
    return out;
}

} // namespace velto::courier
