/*
 * Checks which version texts an entry accepts and what it stores, then that a refused text raises
 * csTableError with the bundle's name in it.
 */
#include "game/data/csBundleentry.h"

#include <gtest/gtest.h>

#include "game/data/csTableError.h"

namespace {

TEST(csBundleentryTest, VersionTextIsADecimalInt32) {
    // The smallest int32_t is written as a subtraction because the literal 2147483648 does not fit
    // an int before the minus applies.
    const struct {
        const char* text;
        int32_t version;
    } cases[] = {{"7", 7},
                 {"0", 0},
                 {" 7 ", 7},
                 {"+7", 7},
                 {"-3", -3},
                 {"007", 7},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"\t12\n", 12}};
    for (const auto& c : cases) {
        const csBundleentry e("systemjsons", c.text);
        EXPECT_EQ(e.m_iVersion, c.version) << "'" << c.text << "'";
        EXPECT_EQ(e.m_strBundlename, "systemjsons");
        EXPECT_EQ(e.m_Bundle, nullptr);
    }
}

TEST(csBundleentryTest, VersionTextThatIsNotADecimalIntegerIsAnErrorNamingTheBundle) {
    // Covers both limits passed by one, doubled signs and signs without digits; the last text is a
    // full-width digit, which is not ASCII.
    for (const char* text : {"", " ", "abc", "7a", "1.5", "1e3", "0x10", "2147483648", "-2147483649", "+-1",
                             "--1", "+", "-", "1 2", "７"}) {
        try {
            const csBundleentry e("wave", text);
            ADD_FAILURE() << "'" << text << "' gave " << e.m_iVersion;
        } catch (const csTableError& err) {
            EXPECT_NE(std::string(err.what()).find("'wave'"), std::string::npos) << err.what();
        }
    }
}

}  // namespace
