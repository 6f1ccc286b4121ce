#include "core/kmz/xml_page_cache.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace velto::detail {

namespace {

constexpr std::size_t kMaxCachedBlock = std::size_t{64} * 1024;
constexpr std::size_t kMaxCachedBytes = std::size_t{32} * 1024 * 1024;
// Each block starts with its size, so a freed block finds its way back to its size class.
constexpr std::size_t kHeader = alignof(std::max_align_t);

struct Block {
    std::size_t size;
    void *memory;
};

class PageCache {
public:
    ~PageCache()
    {
        for (const Block &block : m_blocks)
            std::free(block.memory);
    }
    void *take(std::size_t size)
    {
        for (std::size_t i = m_blocks.size(); i-- > 0;) {
            if (m_blocks[i].size == size) {
                void *memory = m_blocks[i].memory;
                m_blocks[i] = m_blocks.back();
                m_blocks.pop_back();
                m_bytes -= size;
                return memory;
            }
        }
        return nullptr;
    }
    bool keep(std::size_t size, void *memory)
    {
        if (size > kMaxCachedBlock || m_bytes + size > kMaxCachedBytes)
            return false;
        m_blocks.push_back({size, memory});
        m_bytes += size;
        return true;
    }

private:
    std::vector<Block> m_blocks;
    std::size_t m_bytes = 0;
};

PageCache &cache()
{
    thread_local PageCache pageCache;
    return pageCache;
}

void *allocate(std::size_t size)
{
    void *memory = cache().take(size);
    if (!memory) {
        memory = std::malloc(size + kHeader);
        if (!memory)
            return nullptr;
    }
    *static_cast<std::size_t *>(memory) = size;
    return static_cast<char *>(memory) + kHeader;
}

void deallocate(void *pointer)
{
    if (!pointer)
        return;
    void *memory = static_cast<char *>(pointer) - kHeader;
    const std::size_t size = *static_cast<std::size_t *>(memory);
    if (!cache().keep(size, memory))
        std::free(memory);
}

} // namespace

void installXmlPageCache()
{
#ifdef VELTO_NO_XML_PAGE_CACHE
    // Sanitizer builds: every block straight from malloc, so misuse is caught.
    return;
#endif
    static std::once_flag once;
    std::call_once(once, [] { pugi::set_memory_management_functions(&allocate, &deallocate); });
}

namespace {
// The functions must be in place before the first pugixml object allocates anything (a block
// from plain malloc handed to `deallocate` would be misread), so they are installed while
// the program starts, before any thread can parse.
const bool installedAtStart = (installXmlPageCache(), true);
} // namespace

} // namespace velto::detail
