#pragma once

// What the route readers share. Internal to core/convert.

#include "core/convert/route_model.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <optional>
#include <string_view>

namespace velto::convert::detail {

// Whether latitude and longitude are finite and within -90..90 / -180..180.
bool isValidPosition(double latitude, double longitude);

// Parses UTF-8 XML (a leading byte-order mark skipped) into `document`; false when it is not
// well-formed or its root element's local name is not `rootName`. `text` must outlive it.
bool loadRouteXml(pugi::xml_document &document, QByteArray &text, std::string_view rootName);

// The first direct child element with local name `name` (any prefix), or an empty node.
pugi::xml_node childNamed(const pugi::xml_node &parent, std::string_view name);

// The plain decimal number of a trimmed text, or nothing.
std::optional<double> numberOf(std::string_view text);

} // namespace velto::convert::detail
