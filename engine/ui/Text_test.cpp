/*
 * Checks which tags are stripped from a string, and that a label keeps its raw text while its
 * visible text and size estimate leave the tags out.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "testkit/EngineUiTest.h"

namespace {

using eng::GameObject;
using eng::Text;

class TextTest : public eng::testing::UiTest {};

TEST(StripRichTextTags, RemovesOnlyTheTagsALabelReads) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Names match in either case and tags need no partner: "<color=red>open" loses its tag
    // although nothing closes it.
    const Case cases[] = {
        {"<color=#FF0000>red</color> text", "red text"},
        {"<size=16>Lv.</size>12", "Lv.12"},
        {"<b><i>x</i></b>", "x"},
        {"<COLOR=red>x</COLOR>", "x"},
        {"a<BR>b", "a<BR>b"},        // the game's own line break marker stays
        {"1 < 2 > 0", "1 < 2 > 0"},  // not a tag
        {"<color=red>open", "open"},
        {"<color", "<color"},  // unterminated
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(eng::StripRichTextTags(c.in), c.out);
    }
}

TEST_F(TextTest, KeepsTagsAndEstimatesItsSize) {
    auto* t = GameObject::CreateUI("Label")->AddComponent<Text>();
    t->SetFontSize(20);
    // In UTF-8 the last three bytes form one character; only the lead byte adds width, so the
    // second line measures 20, not 60.
    t->SetText("<color=yellow>ab</color>\n\xED\x95\x9C");
    EXPECT_EQ(t->text(), "<color=yellow>ab</color>\n\xED\x95\x9C");
    EXPECT_EQ(t->visibleText(), "ab\n\xED\x95\x9C");
    EXPECT_FLOAT_EQ(t->preferredWidth(), 20.f);   // "ab" 2 x 10, the syllable 20
    EXPECT_FLOAT_EQ(t->preferredHeight(), 40.f);  // two lines
    t->SetSupportRichText(false);
    EXPECT_EQ(t->visibleText(), t->text());
}

}  // namespace
