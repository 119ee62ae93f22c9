/*
 * Checks the logger through its capture list: the level tags, text containing braces, the minimum
 * level and the end of capturing. A separate table covers Mask, which needs no capture.
 */
#include "engine/debug/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Debug;

// Capture pointer and minimum level are process-wide, so TearDown puts both back; otherwise the
// logger would keep pointing at a destroyed list and later tests would inherit the filter.
class DebugTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetCaptureForTests(&lines); }
    void TearDown() override {
        Debug::SetCaptureForTests(nullptr);
        Debug::SetMinLevel(eng::LogLevel::Info);
    }
    std::vector<std::string> lines;
};

TEST_F(DebugTest, FormatsArgumentsAndTagsLevels) {
    Debug::Log("Ip = {}, port = {}", "127.0.0.1", 15000);
    Debug::LogWarning("count {:03}", 7);
    Debug::LogError("failed: {}", std::string("timeout"));
    const std::vector<std::string> expected = {
        "[info] Ip = 127.0.0.1, port = 15000",
        "[warning] count 007",
        "[error] failed: timeout",
    };
    EXPECT_EQ(lines, expected);
}

// A single argument picks the string_view overload, which never parses the text; the unmatched
// brace at the end would be an invalid format string.
TEST_F(DebugTest, PlainTextIsLoggedAsItIsBracesIncluded) {
    const std::string fromServer = "{0} and {} and {";
    Debug::Log(fromServer);
    Debug::LogError("Complete");
    EXPECT_EQ(lines, (std::vector<std::string>{"[info] {0} and {} and {", "[error] Complete"}));
}

TEST_F(DebugTest, MinLevelDropsLowerLines) {
    Debug::SetMinLevel(eng::LogLevel::Warning);
    Debug::Log("dropped");
    Debug::LogWarning("kept");
    EXPECT_EQ(lines, std::vector<std::string>{"[warning] kept"});
}

TEST_F(DebugTest, CaptureStopsWhenCleared) {
    Debug::SetCaptureForTests(nullptr);
    Debug::Log("not captured");
    EXPECT_TRUE(lines.empty());
}

// The rows around the limit matter most: eight characters are fully masked, while nine keep two at
// each end and get five stars.
TEST(DebugMask, KeepsNoUsableSecret) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"a", "*"},
        {"12345678", "********"},
        {"123456789", "12*****89"},
        {"fcm-token-abcdef", "fc************ef"},
    };
    for (const Case& c : cases) EXPECT_EQ(Debug::Mask(c.in), c.out) << c.in;
}

}  // namespace
