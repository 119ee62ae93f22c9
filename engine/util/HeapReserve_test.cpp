#include "engine/util/HeapReserve.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

constexpr std::size_t kMb = 1u << 20;

TEST(HeapReserve, ALoadWithinTheReserveTakesNothingMoreFromTheSystem) {
    if (!eng::HeapCanReserve()) GTEST_SKIP() << "this build's allocator is not glibc's own";
    EXPECT_EQ(eng::ReserveHeap(0), 0u);
    eng::ReserveHeap(8 * kMb);
    ASSERT_GE(eng::HeapTopRoom(), 8 * kMb);
    EXPECT_EQ(eng::ReserveHeap(8 * kMb), 0u) << "the top already had room";
    // Small records, as a table load makes them, 6 MB in all.
    const void* const end = sbrk(0);
    std::vector<std::unique_ptr<char[]>> records;
    records.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) {
        records.push_back(std::make_unique<char[]>(600));
        records.back()[599] = 1;
    }
    EXPECT_EQ(sbrk(0), end);
}

TEST(HeapReserve, ARequestBeyondTheLargestStepTakesTheLargestStep) {
    if (!eng::HeapCanReserve()) GTEST_SKIP() << "this build's allocator is not glibc's own";
    eng::ReserveHeap(64 * kMb);
    EXPECT_GE(eng::HeapTopRoom(), 31 * kMb);
    EXPECT_LT(eng::HeapTopRoom(), 64 * kMb);
}

}  // namespace
