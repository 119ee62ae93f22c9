/*
 * Checks that access list text is turned into server records, that malformed text is reported
 * through the return value and the error string, and that a record is picked for an app version.
 * The cases call static functions with literal input, so they share no state and can run in any
 * order.
 */
#include "game/data/csAccessList.h"

#include <gtest/gtest.h>

namespace {

TEST(csAccessListTest, ParsesEntriesAndMissingKeysKeepDefaults) {
    std::vector<jsServer> s;
    std::string error;
    ASSERT_TRUE(csAccessList::Parse(R"({"VERSION": 9, "ACCESSSERVERS_NEW": [
        {"VERSION": 100, "IP": "10.0.0.1", "PORT": 15000}, {"IP": "10.0.0.2"}]})",
                                    s, &error));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].VERSION, 100);
    EXPECT_EQ(s[0].IP, "10.0.0.1");
    EXPECT_EQ(s[0].PORT, 15000);
    EXPECT_EQ(s[1].VERSION, 0);
    EXPECT_EQ(s[1].PORT, 0);
    // Passes the vector still holding the two records above, so this also shows that a successful
    // parse replaces the old contents.
    ASSERT_TRUE(csAccessList::Parse("{}", s, &error));
    EXPECT_TRUE(s.empty());
}

TEST(csAccessListTest, BrokenListsAreRefusedNotThrown) {
    const char* broken[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"ACCESSSERVERS_NEW": 5})",
        R"({"ACCESSSERVERS_NEW": [3]})",
        R"({"ACCESSSERVERS_NEW": [{"PORT": "high"}]})",
        R"({"ACCESSSERVERS_NEW": [{"PORT": 99999999999}]})",
    };
    for (const char* text : broken) {
        std::vector<jsServer> s;
        std::string error;
        EXPECT_FALSE(csAccessList::Parse(text, s, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_TRUE(s.empty());
    }
}

TEST(csAccessListTest, ChoosesTheMatchingVersionElseTheFirst) {
    const std::vector<jsServer> s = {{100, "a", 1}, {101, "b", 2}, {101, "c", 3}};
    // Two records carry 101, and the earlier one, "b", is expected.
    EXPECT_EQ(csAccessList::Choose(s, 101)->IP, "b");
    EXPECT_EQ(csAccessList::Choose(s, 7)->IP, "a");
    EXPECT_EQ(csAccessList::Choose({}, 100), nullptr);
}

TEST(csAccessListTest, AppVersionMustBeADecimalInteger) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // The last text is all digits but exceeds the int32_t range, so it too gives -1.
    const Case cases[] = {{"101", 101}, {"0", 0}, {"1.0.0", -1}, {"", -1}, {"12a", -1}, {"99999999999", -1}};
    for (const auto& c : cases) EXPECT_EQ(csAccessList::AppVersionNumber(c.text), c.value) << c.text;
}

}  // namespace
