#include "engine/util/HeapReserve.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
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
        // After the load a screen's large block has a mapping of its own, returned when freed.
        const void* const end = sbrk(0);
        const auto picture = std::make_unique<char[]>(4 * kMb);
        EXPECT_EQ(sbrk(0), end);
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

// Whether some part of the heap is one the kernel would back with huge pages.
bool HeapTakesHugePages() {
    std::ifstream in("/proc/self/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(in, line);) {
        // A mapping's line starts "<from>-<to> ", its fields' "<Name>: ".
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find('-') < line.find(' '))
            inHeap = line.find("[heap]") != std::string::npos;
        else if (inHeap && line.rfind("THPeligible:", 0) == 0 && line.find('1') != std::string::npos)
            return true;
    }
    return false;
}

// Where huge pages come only on request, the heap asks for them only while the load runs: what the
// end gave back inside the reserve would otherwise each take a huge page at its next small block.
TEST(HeapReserve, TheHeapAsksForHugePagesOnlyDuringTheLoad) {
    if (!eng::HeapCanReserve()) GTEST_SKIP() << "this build's allocator is not glibc's own";
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream text;
    text << mode.rdbuf();
    if (text.str().find("[madvise]") == std::string::npos)
        GTEST_SKIP() << "huge pages are not given on request";
    eng::GiveBackFreeHeap();
    ASSERT_FALSE(HeapTakesHugePages());
    std::vector<std::unique_ptr<char[]>> records;  // what the load built, 6 MB kept past its end
    records.reserve(10'000);
    {
        const eng::HeapReserve reserve(8 * kMb);
        EXPECT_TRUE(HeapTakesHugePages());
        for (int i = 0; i < 10'000; ++i) records.push_back(std::make_unique<char[]>(600));
    }
    EXPECT_FALSE(HeapTakesHugePages());
}

}  // namespace
