#include "fuzz_route_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte is the seeds' mode byte (see fuzz_input.h): the text follows it.
    if (size == 0)
        return 0;
    velto::fuzz::convertAndCheck(
        QStringLiteral("route.csv"),
        QByteArray(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1)));
    return 0;
}
