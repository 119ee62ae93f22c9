/*
 * Runs ParseRichRuns on short labels and compares the result with runs written out by hand. The
 * parameterised table checks text, colour, size and line starts, parsing each row from a white
 * base of size 20, so an expected value that differs from those two must come from a tag. Bold and
 * italic, which the table does not compare, and nesting past the depth limit have tests of their
 * own.
 */
#include "engine/text/RichRuns.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace eng {
namespace {

// Channels of only 0 or 1 have exact float values, so the colours can be compared with EXPECT_EQ.
constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kLime{0.f, 1.f, 0.f, 1.f};

// One run as the test writes it: its text, colour, size and whether it starts a line.
struct Expect {
    // Owns its characters, unlike RichRun::text, so an expected run does not depend on the parsed
    // string.
    std::string text;
    Color color;
    float size;
    bool newLine;
};

// One table row: the input, the `rich` switch and the full list of runs it must give, in order. An
// empty list means that no run at all is expected.
struct Case {
    const char* name;
    const char* text;
    bool rich;
    std::vector<Expect> runs;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as Case.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RichRunsTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichRunsTest, CutsTheTextIntoRunsOfOneColourAndSize) {
    // The runs in `out` are views into c.text, a string literal, so they stay readable for the
    // whole test.
    const Case& c = GetParam();
    std::vector<RichRun> out;
    ParseRichRuns(c.text, c.rich, kWhite, 20.f, out);
    // Must stop the test on a mismatch: the loop below indexes both lists with the same i and
    // would run past the end of the shorter one.
    ASSERT_EQ(out.size(), c.runs.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(out[i].text), c.runs[i].text);
        EXPECT_EQ(out[i].color, c.runs[i].color);
        EXPECT_FLOAT_EQ(out[i].size, c.runs[i].size);
        EXPECT_EQ(out[i].newLine, c.runs[i].newLine);
    }
}

// Case::name becomes the test name's suffix, so it must be unique and hold only letters, digits or
// underscores. In "Lines", c goes on with b's line and has newLine false, while d begins a line
// and keeps the red still open. In "EscapedTagStaysText" the literal is split after \x8C because
// the 'c' of "color" is a hex digit and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichRunsTest,
    ::testing::Values(
        Case{"Plain", "hello", true, {{"hello", kWhite, 20, false}}}, Case{"Empty", "", true, {}},
        Case{"Colour",
             "a<color=#ff0000>b</color>c",
             true,
             {{"a", kWhite, 20, false}, {"b", kRed, 20, false}, {"c", kWhite, 20, false}}},
        Case{"NamedColourAnyCase", "<COLOR=lime>x</COLOR>", true, {{"x", kLime, 20, false}}},
        Case{"QuotedColour", "<color=\"red\">x</color>", true, {{"x", kRed, 20, false}}},
        Case{"NestedColourAndSize",
             "<size=30>a<color=red>b</color>c</size>d",
             true,
             {{"a", kWhite, 30, false},
              {"b", kRed, 30, false},
              {"c", kWhite, 30, false},
              {"d", kWhite, 20, false}}},
        // A value that does not read keeps what is in force, and its closing tag still closes it.
        Case{"BadValuesKeepTheOuterOnes",
             "<color=nocolour><size=-3>a</size></color>b",
             true,
             {{"a", kWhite, 20, false}, {"b", kWhite, 20, false}}},
        Case{"UnmatchedCloseIsHarmless", "</color></size>a", true, {{"a", kWhite, 20, false}}},
        Case{"BoldItalicMaterialQuadShowNothing",
             "<b>a</b><i>b</i><material=2>c</material><quad size=5 x=1/>",
             true,
             {{"a", kWhite, 20, false}, {"b", kWhite, 20, false}, {"c", kWhite, 20, false}}},
        // The game's own texts: a sale's percent closes a font it never opened.
        Case{"FontTagsAreDropped",
             "<b>10</b><size=30>%</font><font=\"Bold\">x</font>",
             true,
             {{"10", kWhite, 20, false}, {"%", kWhite, 30, false}, {"x", kWhite, 30, false}}},
        Case{"HashColour", "<#ff0000>a</color>b", true, {{"a", kRed, 20, false}, {"b", kWhite, 20, false}}},
        // Message texts break their lines with <BR>; table texts with the two characters "\n".
        Case{"BreakTags",
             "a<BR>b<br>c<br/>",
             true,
             {{"a", kWhite, 20, false},
              {"b", kWhite, 20, true},
              {"c", kWhite, 20, true},
              {"", kWhite, 20, true}}},
        Case{"EscapedNewLine",
             "a\\nb<color=red>\\nc</color>",
             true,
             {{"a", kWhite, 20, false}, {"b", kWhite, 20, true}, {"c", kRed, 20, true}}},
        Case{"BreaksAreTextWithoutRich", "a<BR>b\\nc", false, {{"a<BR>b\\nc", kWhite, 20, false}}},
        Case{"UnknownTagsAndOpenBracketAreText",
             "<hero> 1 < 2 <color=red",
             true,
             {{"<hero> 1 < 2 <color=red", kWhite, 20, false}}},
        Case{"EscapedTagStaysText",
             "<\xE2\x80\x8C"
             "color=red>x",
             true,
             {{"<\xE2\x80\x8C"
               "color=red>x",
               kWhite, 20, false}}},
        Case{
            "RichOffKeepsTags", "<color=red>x</color>", false, {{"<color=red>x</color>", kWhite, 20, false}}},
        Case{"Lines",
             "a\nb<color=red>c\nd</color>",
             true,
             {{"a", kWhite, 20, false},
              {"b", kWhite, 20, true},
              {"c", kRed, 20, false},
              {"d", kRed, 20, true}}},
        // Empty lines keep their place: "a", an empty line, "b", then an empty last line.
        Case{"EmptyLinesCount",
             "a\n\nb\n",
             true,
             {{"a", kWhite, 20, false},
              {"", kWhite, 20, true},
              {"b", kWhite, 20, true},
              {"", kWhite, 20, true}}},
        Case{"LeadingNewLine", "\nx", true, {{"", kWhite, 20, false}, {"x", kWhite, 20, true}}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The tags cross instead of nesting: </b> closes bold while italic stays on, so c has both flags
// and d only italic. The second </b> has nothing to close and changes no flag, yet it still
// separates e from f, which is why six runs are expected and not five.
TEST(RichRunsStyleTest, BoldAndItalicHoldWhileOpen) {
    std::vector<RichRun> out;
    ParseRichRuns("a<b>b<i>c</b>d</i>e</b>f", true, kWhite, 20.f, out);
    // The arrays below hold six entries, so another count must end the test before they are
    // indexed.
    ASSERT_EQ(out.size(), 6u);
    const bool bold[] = {false, true, true, false, false, false};
    const bool italic[] = {false, false, true, true, false, false};
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i].bold, bold[i]);
        EXPECT_EQ(out[i].italic, italic[i]);
    }
}

// 20 opens of size 40 and one of 50 make 21, five more than the 16 levels. The last one replaces
// the innermost, so x has size 50. The 21 closes then empty the 16 levels and the remaining five
// find nothing to close, so y is back at 10.
TEST(RichRunsDepthTest, TagsDeeperThanTheStackReplaceTheInnermost) {
    std::string text;
    for (int i = 0; i < kRichRunMaxDepth + 4; ++i) text += "<size=40>";
    text += "<size=50>x";
    for (int i = 0; i < kRichRunMaxDepth + 5; ++i) text += "</size>";
    text += "y";
    std::vector<RichRun> out;
    ParseRichRuns(text, true, kWhite, 10.f, out);
    // Tags with no text between them give no run, so only x and y remain.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_FLOAT_EQ(out[0].size, 50.f);
    EXPECT_FLOAT_EQ(out[1].size, 10.f);  // every close popped: back to the label's size
}

}  // namespace
}  // namespace eng
