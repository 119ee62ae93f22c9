#include "engine/util/HeapReserve.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

constexpr std::size_t kMb = 1u << 20;

// Twice: the second time the allocator's threshold already stands above the request.
TEST(HeapReserve, ALoadWithinItsReserveTakesNothingMoreAndKeepsOnlyWhatItBuilt) {
    if (!eng::HeapCanReserve()) GTEST_SKIP() << "this build's allocator is not glibc's own";
    EXPECT_EQ(eng::ReserveHeap(0), 0u);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        eng::GiveBackFreeHeap();
        std::vector<std::unique_ptr<char[]>> records;  // small ones, as a table load makes them, 6 MB
        records.reserve(10'000);
        {
            const eng::HeapReserve reserve(8 * kMb);
            ASSERT_GE(eng::HeapTopRoom(), 8 * kMb);
            EXPECT_EQ(eng::ReserveHeap(8 * kMb), 0u) << "the top already had room";
            const void* const end = sbrk(0);
            for (int i = 0; i < 10'000; ++i) {
                records.push_back(std::make_unique<char[]>(600));
                records.back()[599] = static_cast<char>(i);
            }
            EXPECT_EQ(sbrk(0), end);
        }
        EXPECT_LT(eng::HeapTopRoom(), 2 * kMb) << "what the load left of its reserve was given back";
        EXPECT_EQ(records[9'999][599], static_cast<char>(9'999));
    }
}

TEST(HeapReserve, ARequestBeyondTheLargestStepTakesTheLargestStep) {
    if (!eng::HeapCanReserve()) GTEST_SKIP() << "this build's allocator is not glibc's own";
    eng::GiveBackFreeHeap();
    eng::ReserveHeap(64 * kMb);
    EXPECT_GE(eng::HeapTopRoom(), 31 * kMb);
    EXPECT_LT(eng::HeapTopRoom(), 64 * kMb);
    eng::GiveBackFreeHeap();
}

}  // namespace
