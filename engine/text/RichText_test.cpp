/*
 * Checks that escaping puts the breaker after each '<', leaves other text as it was and changes
 * nothing when applied again.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A std::string rather than the view, so that "<" + Z + "b>" can be joined with operator+.
const std::string Z(eng::kRichTextBreaker);

TEST(RichText, EscapeMakesTagsInert) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The rows include a '<' that opens no tag, one that ends the text, and one after a multi-byte
    // character, whose bytes must pass through unchanged.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"", ""},
        {"<color=red>hi</color>", "<" + Z + "color=red>hi<" + Z + "/color>"},
        {"<b><i><size=90><material=1><quad>",
         "<" + Z + "b><" + Z + "i><" + Z + "size=90><" + Z + "material=1><" + Z + "quad>"},
        {"a < b > c", "a <" + Z + " b > c"},
        {"end<", "end<" + Z},
        {"\xED\x95\x9C<b>", "\xED\x95\x9C<" + Z + "b>"},
    };
    for (const auto& c : cases) {
        const std::string once = eng::EscapeRichText(c.in);
        EXPECT_EQ(once, c.out);
        EXPECT_EQ(eng::EscapeRichText(once), once) << "escaping twice must not change it";
        // No '<' is directly followed by a tag's first character any more.
        for (std::size_t i = 0; i + 1 < once.size(); ++i) {
            if (once[i] == '<') {
                EXPECT_EQ(once.substr(i + 1, Z.size()), Z);
            }
        }
    }
}

}  // namespace
