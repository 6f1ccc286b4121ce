#pragma once

namespace velto::detail {

// Installs pugixml allocation functions that keep freed blocks of up to 64 KiB in a
// per-thread cache (at most 32 MiB per thread) instead of handing them back at once.
// A parsed WPML document lives in many such pages; without the cache every parse of a
// large file gets fresh pages from the system and pays a page fault for each of them, which
// made scanning a folder of big missions several times slower. Idempotent, thread-safe.
void installXmlPageCache();

} // namespace velto::detail
