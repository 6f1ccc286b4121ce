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

std::string jsonEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // JSON allows no raw control character in a string: a device name holding one
            // would make the whole answer unreadable.
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                out += hex[static_cast<unsigned char>(c) & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}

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
