#include "engine/util/HeapReserve.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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
constexpr std::size_t kLargestStep = 32u << 20;  // the highest mapping threshold glibc takes
constexpr std::size_t kSessionMapping = 1u << 20;
constexpr std::uintptr_t kHugePage = 2u << 20;

// Whether the kernel gives huge pages only where asked: only then does asking change anything.
bool HugePagesOnRequest() {
    static const bool onRequest = [] {
        std::FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
        if (f == nullptr) return false;
        char text[128] = {};
        const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
        std::fclose(f);
        return std::string_view(text, n).find("[madvise]") != std::string_view::npos;
    }();
    return onRequest;
}

// The range asked for huge pages, until the load ends: holes the end gives back inside it would
// otherwise each take a whole huge page again at the next small block put there.
std::uintptr_t g_advisedFrom = 0, g_advisedTo = 0;
}  // namespace

bool HeapCanReserve() { return true; }
std::size_t HeapTopRoom() { return mallinfo2().keepcost; }

std::size_t ReserveHeap(std::size_t bytes) {
    bytes = std::min(bytes, kLargestStep - (64u << 10));
    if (bytes == 0) return 0;
    // While the load runs, blocks below the largest step come from the heap (the reserve itself,
    // the tables' texts, which a mapping each would fault in afresh) and the top stays.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestStep));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kLargestStep));
    if (HeapTopRoom() >= bytes) return 0;
    char* const before = static_cast<char*>(sbrk(0));
    char* const block = static_cast<char*>(std::malloc(bytes));  // carved from the top, grown in one step
    char* const after = static_cast<char*>(sbrk(0));
    if (block != nullptr && after > before) {
        // From the page after the block's header to the heap's end; the kernel backs each whole
        // 2 MB of it untouched so far with one page at its first touch.
        const long page = sysconf(_SC_PAGESIZE);
        const auto from = (reinterpret_cast<std::uintptr_t>(block) + static_cast<std::uintptr_t>(page)) &
                          ~(static_cast<std::uintptr_t>(page) - 1);
        const auto to = reinterpret_cast<std::uintptr_t>(after);
        if (HugePagesOnRequest() && to > from + kHugePage &&
            madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0) {
            g_advisedFrom = from;
            g_advisedTo = to;
        }
    }
    std::free(block);  // back into the top, which stays below the load's trim threshold
    return after > before ? static_cast<std::size_t>(after - before) : 0;
}

void GiveBackFreeHeap() {
    malloc_trim(0);
    const auto end = std::min(g_advisedTo, reinterpret_cast<std::uintptr_t>(sbrk(0)));
    if (end > g_advisedFrom)
        madvise(reinterpret_cast<void*>(g_advisedFrom), end - g_advisedFrom, MADV_NOHUGEPAGE);
    g_advisedFrom = g_advisedTo = 0;
    // For the rest of the session a block of a megabyte or more has a mapping of its own and a free
    // top above two goes back at once, so what the screens free returns to the system (glibc's own
    // thresholds would have stood at the reserve's size and twice it).
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kSessionMapping));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kSessionMapping));
}

#else

void GiveBackFreeHeap() {}
bool HeapCanReserve() { return false; }
std::size_t HeapTopRoom() { return 0; }
std::size_t ReserveHeap(std::size_t) { return 0; }

#endif

}  // namespace eng
