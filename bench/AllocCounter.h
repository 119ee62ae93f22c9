#pragma once
// Counts the allocations of the benchmark program that includes it: the global operator new and
// delete are replaced, in this program only. Include it in exactly one source of a benchmark.

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free themselves; GCC cannot see that once it inlines
// them into new and delete expressions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long long> g_allocs{0};
}  // namespace

void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
