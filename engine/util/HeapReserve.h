#pragma once
// A load that builds many megabytes of small records on a heap fresh from the system pays a page
// fault for every 4 KB it first touches: most of a client's first table load. Reserving the heap
// in one step beforehand, in huge pages where the kernel gives them on request, makes those a
// fault every 2 MB. Nothing is touched ahead: memory never used costs no more than address space.

#include <cstddef>

namespace eng {

// Grows the heap's free top to at least `bytes` (at most 32 MB, the largest block glibc's heap
// grows for in one step) and asks for huge pages over it; until GiveBackFreeHeap, blocks below 32
// MB come from the heap and its top stays. Returns how much the heap grew: 0 where the top already
// had room, where the allocator is not glibc's own (the sanitizers') or where it would not grow.
std::size_t ReserveHeap(std::size_t bytes);

// Gives the system back the heap's free pages (what a load freed and what it left of a reserve)
// and sets the session's thresholds: a block of 1 MB or more in a mapping of its own, a free top
// above 2 MB given back.
void GiveBackFreeHeap();

// A load's reserve: taken at its start, what is left free given back at its end, so the process
// keeps no more than the load's records (huge pages touched only in part, the load's buffers).
class HeapReserve {
public:
    explicit HeapReserve(std::size_t bytes) { ReserveHeap(bytes); }
    ~HeapReserve() { GiveBackFreeHeap(); }
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;
};

// Whether this build's allocator is one ReserveHeap can grow (glibc's, not the sanitizers').
bool HeapCanReserve();

// The free room at the heap's top, where it can be known (else 0).
std::size_t HeapTopRoom();

}  // namespace eng
