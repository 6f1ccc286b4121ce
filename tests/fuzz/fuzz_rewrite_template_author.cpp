#include "core/errors.h"
#include "core/kmz/kmz_mission_rewriter.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray kmz = velto::fuzz::kmzFromFuzzInput(data, size, "wpmz/template.kml");
    QByteArray rewritten;
    try {
        rewritten = velto::KmzMissionRewriter::rewriteTemplateAuthor(kmz);
    } catch (const velto::VeltoError &) {
        return 0; // not an archive, or one that cannot be written back: reported, fine
    }
    // Whatever went in, what comes out must be an archive the readers can open again.
    const std::optional<QString> author = velto::KmzMissionRewriter::readTemplateAuthor(rewritten);
    if (author && author->isEmpty() && velto::KmzMissionRewriter::readTemplateAuthor(kmz) &&
        !velto::KmzMissionRewriter::readTemplateAuthor(kmz)->isEmpty()) {
        __builtin_trap(); // a readable author never turns empty
    }
    return 0;
}
