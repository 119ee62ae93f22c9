#include "engine/util/HeapReserve.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define WEX_OWN_MALLOC 0
#endif
#endif
#if !defined(WEX_OWN_MALLOC) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__))
#define WEX_OWN_MALLOC 0
#endif
#if !defined(WEX_OWN_MALLOC) && defined(__GLIBC__) && defined(__linux__)
#define WEX_OWN_MALLOC 1
#endif
#if !defined(WEX_OWN_MALLOC)
#define WEX_OWN_MALLOC 0
#endif

#if WEX_OWN_MALLOC
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace eng {

#if WEX_OWN_MALLOC

namespace {
constexpr std::size_t kLargestStep = 32u << 20;  // glibc's highest dynamic mapping threshold
constexpr std::uintptr_t kHugePage = 2u << 20;
}  // namespace

bool HeapCanReserve() { return true; }
std::size_t HeapTopRoom() { return mallinfo2().keepcost; }

std::size_t ReserveHeap(std::size_t bytes) {
    bytes = std::min(bytes, kLargestStep - (64u << 10));
    if (bytes == 0 || HeapTopRoom() >= bytes) return 0;
    // A block this large first comes from a mapping of its own; freeing it raises the allocator's
    // mapping threshold above its size (glibc's documented dynamic threshold), so the same request
    // again is carved from the heap's top, which grows in one step to hold it. Where the threshold
    // is already above it, the first grows the top and the second takes the same place.
    char* const before = static_cast<char*>(sbrk(0));
    void* first = std::malloc(bytes);
    if (first == nullptr) return 0;
    std::free(first);
    char* const block = static_cast<char*>(std::malloc(bytes));
    char* const after = static_cast<char*>(sbrk(0));
    if (block != nullptr && after > before) {
        // From the page after the block's header to the heap's end; the kernel backs each whole
        // 2 MB of it untouched so far with one page at its first touch.
        const long page = sysconf(_SC_PAGESIZE);
        const auto from = (reinterpret_cast<std::uintptr_t>(block) + static_cast<std::uintptr_t>(page)) &
                          ~(static_cast<std::uintptr_t>(page) - 1);
        const auto to = reinterpret_cast<std::uintptr_t>(after);
        if (to > from + kHugePage) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
    std::free(block);  // back into the top, which stays: it is below the raised trim threshold
    return after > before ? static_cast<std::size_t>(after - before) : 0;
}

void GiveBackFreeHeap() { malloc_trim(0); }

#else

void GiveBackFreeHeap() {}
bool HeapCanReserve() { return false; }
std::size_t HeapTopRoom() { return 0; }
std::size_t ReserveHeap(std::size_t) { return 0; }

#endif

}  // namespace eng
