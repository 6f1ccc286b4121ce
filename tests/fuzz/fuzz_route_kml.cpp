#include "fuzz_input.h"
#include "fuzz_route_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Like the KMZ targets: an even first byte gives an archive, an odd one the KML text in
    // a fresh archive (and on its own).
    const QByteArray rest(reinterpret_cast<const char *>(data + 1),
                          static_cast<qsizetype>(size - 1));
    if ((data[0] & 1) == 0) {
        velto::fuzz::convertAndCheck(QStringLiteral("route.kmz"), rest);
    } else {
        velto::fuzz::convertAndCheck(QStringLiteral("route.kml"), rest);
        velto::fuzz::convertAndCheck(QStringLiteral("route.kmz"),
                                     velto::fuzz::storedEntryArchive("doc.kml", rest));
    }
    return 0;
}
