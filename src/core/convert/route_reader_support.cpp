#include "core/convert/route_reader_support.h"

#include "core/kmz/kmz_archive.h"
#include "core/kmz/xml_support.h"

#include <cmath>

namespace velto::convert::detail {

bool isValidPosition(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && latitude >= -90 &&
           latitude <= 90 && longitude >= -180 && longitude <= 180;
}

bool loadRouteXml(pugi::xml_document &document, QByteArray &text, std::string_view rootName)
{
    text = velto::detail::withoutUtf8Bom(text);
    try {
        velto::detail::loadXml(document, text, pugi::encoding_utf8);
    } catch (const velto::detail::XmlSyntaxError &) {
        return false;
    }
    return velto::detail::localName(document.document_element()) == rootName;
}

pugi::xml_node childNamed(const pugi::xml_node &parent, std::string_view name)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && velto::detail::localName(child) == name)
            return child;
    }
    return {};
}

std::optional<double> numberOf(std::string_view text)
{
    return velto::detail::parseDecimalNumber(velto::detail::trimmed(text));
}

} // namespace velto::convert::detail
