#include "core/kmz/kmz_mission_rewriter.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray kmz = velto::fuzz::kmzFromFuzzInput(data, size, "wpmz/template.kml");
    const std::optional<QString> author = velto::KmzMissionRewriter::readTemplateAuthor(kmz);
    velto::KmzMissionRewriter::authorContainsVelto(author);
    return 0;
}
