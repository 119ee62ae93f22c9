// The stat line of a part's stat slot and the resource names the parts screens take from tables.
#include "game/screens/parts/csPartsStatline.h"

#include <gtest/gtest.h>

#include "game/screens/parts/PartsTest.h"

namespace {

using namespace csPartsStatline;
using partstest::Part;
using partstest::WithStats;

class PartsStatline : public partstest::PartsTest {};

// Kinds 2 and 14 are percent kinds, 4 and 10 are plain. The pair with 12.5 differs in the value
// writing alone, and one third shows the cut at seven digits.
TEST_F(PartsStatline, LinesByKindGradeAndValueWriting) {
    struct Case {
        uint8_t kind, grade;
        float value;
        Percent percent;
        const char* expected;
    } cases[] = {
        {2, 3, 12.5f, Percent::Fixed2, "<color=#cb00e9>Attack +12.50%</color>"},
        {2, 3, 12.5f, Percent::General, "<color=#cb00e9>Attack +12.5%</color>"},
        {14, 1, 7.f, Percent::Fixed2, "<color=#00cb05>Crit +7.00%</color>"},
        {4, 2, 35.f, Percent::Fixed2, "<color=#0081cb>Armor +35</color>"},  // plain: general format
        {10, 4, 1.f / 3.f, Percent::Fixed2, "<color=#ff8a00>Speed +0.3333333</color>"},
        {10, 4, 0.1f, Percent::General, "<color=#ff8a00>Speed +0.1</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The case goes into slot 0, where the grade gives the colour under either colouring.
        const ZGS_MYPART p = WithStats(Part(1), {{c.kind, c.grade, c.value}});
        EXPECT_EQ(StatLine(p, 0, c.percent).value_or("(none)"), c.expected);
    }
}

TEST_F(PartsStatline, ClosedAndUndrawableSlotsGiveNoLine) {
    // Slot 0 is the control: slots 2 and 3 repeat its kind and value, so the grade alone makes
    // them fail.
    const ZGS_MYPART p = WithStats(Part(1), {{2, 1, 5.f}, {99, 1, 5.f}, {2, 0, 5.f}, {2, 5, 5.f}});
    EXPECT_TRUE(StatLine(p, 0, Percent::Fixed2));
    EXPECT_FALSE(StatLine(p, 1, Percent::Fixed2));  // no reinforce row of kind 99
    EXPECT_FALSE(StatLine(p, 2, Percent::Fixed2));  // grade 0
    EXPECT_FALSE(StatLine(p, 3, Percent::Fixed2));  // grade 5
    EXPECT_FALSE(StatLine(p, 4, Percent::Fixed2));  // closed
    // Slot numbers on both sides of 0 to 4 have to be refused before they index the record's
    // arrays.
    EXPECT_FALSE(StatLine(p, -1, Percent::Fixed2));
    EXPECT_FALSE(StatLine(p, 5, Percent::Fixed2));
}

TEST_F(PartsStatline, SlotsTwoToFourTakeTheTopColourWhereThePanelSaysSo) {
    // Slots 1 and 2 are filled alike, so the different colours below come from the slot number and
    // nothing else. Slot 3 has a grade outside 1 to 4.
    const ZGS_MYPART p = WithStats(Part(1), {{4, 1, 3.f}, {4, 1, 3.f}, {4, 1, 3.f}, {4, 9, 3.f}});
    EXPECT_EQ(*StatLine(p, 1, Percent::Fixed2, Coloring::FirstTwoByGrade), "<color=#00cb05>Armor +3</color>");
    EXPECT_EQ(*StatLine(p, 2, Percent::Fixed2, Coloring::FirstTwoByGrade), "<color=#ff8a00>Armor +3</color>");
    // The grade is not read where it gives no colour.
    EXPECT_EQ(*StatLine(p, 3, Percent::Fixed2, Coloring::FirstTwoByGrade), "<color=#ff8a00>Armor +3</color>");
}

TEST_F(PartsStatline, TableNamesStayUnderTheirFolder) {
    // Two dots count only as a whole path part: a..b passes, while Parts/../../x is refused
    // although it starts with an ordinary folder.
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {{"icon-01", true},    {"Parts/rank-3", true},   {"", true},     {"a..b", true},
                 {"../secret", false}, {"Parts/../../x", false}, {"..", false},  {"/etc/passwd", false},
                 {"\\share", false},   {"C:/x", false},          {"a\\b", false}};
    for (const Case& c : cases) EXPECT_EQ(IsSafeName(c.name), c.safe) << c.name;
    // A refused name yields no path at all, not a shortened one.
    EXPECT_EQ(Resource("Images/UI/", "../x"), std::nullopt);
    EXPECT_EQ(Resource("Images/UI/", "Parts/a"), "Images/UI/Parts/a");
}

TEST_F(PartsStatline, TierAndShapeOutsideTheirRangesAreRefused) {
    EXPECT_EQ(Tier(Part(1, 9)), 9);
    EXPECT_EQ(Tier(Part(1, 0)), 0);
    // Ten is not clamped to 9 but becomes 0, the same answer as for a tier too low.
    EXPECT_EQ(Tier(Part(1, 10)), 0);
    EXPECT_EQ(Shape(Part(1, 1, 4003)), 3);
    // A row with a shape out of range and a missing row give the same 0, so callers cannot tell
    // them apart.
    EXPECT_EQ(Shape(Part(1, 1, 4009)), 0);  // shape 9
    EXPECT_EQ(Shape(Part(1, 1, 7777)), 0);  // no row
    EXPECT_FALSE(TierRow(0));
    EXPECT_FALSE(RankRow(10));
    EXPECT_EQ(GradeLabel(5), "efftext-LEGENDARY");
    EXPECT_EQ(GradeLabel(6), "");
}

}  // namespace
