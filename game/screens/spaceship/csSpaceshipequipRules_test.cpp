#include "game/screens/spaceship/csSpaceshipequipRules.h"

#include <gtest/gtest.h>

#include "game/screens/spaceship/EquipTest.h"

namespace {

using namespace spaceship;
using shiptest::Piece;

class csSpaceshipequipRulesTest : public shiptest::EquipTest {};

TEST_F(csSpaceshipequipRulesTest, GaugeAtLevelOneMidAndMaximum) {
    struct Case {
        const char* rank;
        int32_t exp;
        int32_t level;
        std::string text;
        float value;
        int32_t cur, next;
    } cases[] = {
        {"C", 40, 1, "40 / 100", 0.4f, 1, 2},
        {"C", 150, 2, "150 / 200", 0.5f, 2, 3},
        {"C", 260, 3, "260 / 350", 0.4f, 3, 4},
        {"C", 800, 5, "", 1.f, 4, 5},  // every threshold reached: the last level, full
        {"C", 9999, 5, "", 1.f, 4, 5},
        {"B", 700, 3, "", 1.f, 2, 3},  // level 3 is past B's cap of 2
        {"X", 500, 0, "", 0.f, 0, 1},  // a rank without thresholds shows nothing
    };
    for (const Case& c : cases) {
        const EquipGauge g = Gauge(Store(), c.rank, c.exp);
        EXPECT_EQ(g.level, c.level) << c.rank << c.exp;
        EXPECT_EQ(g.text, c.text) << c.rank << c.exp;
        EXPECT_FLOAT_EQ(g.value, c.value) << c.rank << c.exp;
        EXPECT_EQ(g.curlevel, c.cur) << c.rank << c.exp;
        EXPECT_EQ(g.nextlevel, c.next) << c.rank << c.exp;
    }
    EXPECT_EQ(Gauge(Store(), "C", 800, "MAX").text, "MAX");
}

TEST_F(csSpaceshipequipRulesTest, StatLinesDropTrailingZerosAndMarkPercentKinds) {
    EXPECT_EQ(StatValue(0.5f), " +.5");
    EXPECT_EQ(StatValue(12.f), " +12");
    EXPECT_EQ(StatValue(0.f), " +");
    EXPECT_EQ(StatValue(1.25f), " +1.25");
    EXPECT_EQ(StatLine(Store(), 2, "C", 1), "ATK +.5%");
    EXPECT_EQ(StatLine(Store(), 1, "C", 3), "HP +30");
    EXPECT_EQ(StatLine(Store(), 0, "C", 1), "");
    EXPECT_EQ(StatLine(Store(), 8, "C", 1), "");
    EXPECT_EQ(StatLine(Store(), 1, "S", 1), "");  // the tables lack the rank
    EXPECT_EQ(StatLine(Store(), 1, "C", 9), "");  // and the level
}

TEST_F(csSpaceshipequipRulesTest, FeedValueByTheFeedPiecesOwnRankAndLevel) {
    EXPECT_EQ(FeedValue(Store(), Piece(1, 0, u"C", 0)), 10);
    EXPECT_EQ(FeedValue(Store(), Piece(1, 0, u"C", 260)), 30);
    EXPECT_EQ(FeedValue(Store(), Piece(1, 0, u"B", 350)), 200);
    // B level 3 has no entry: nothing, rather than a read past the list.
    EXPECT_EQ(FeedValue(Store(), Piece(1, 0, u"B", 650)), 0);
    EXPECT_EQ(FeedValue(Store(), Piece(1, 0, u"A", 0)), 0);
}

TEST_F(csSpaceshipequipRulesTest, AutoSelectTakesChipsThenPiecesUpToOneLevelMore) {
    const std::array<bool, 5> all{true, true, true, true, true};
    const std::array<int32_t, 6> chipexp{50, 100, 0, 200, 300, 400};
    // Enough chips of kind 0: level 1 ends at 100, 20 missing: one chip.
    AutoPick p = AutoSelect(Store(), "C", 80, {10, 0, 0, 0, 0, 0}, chipexp, {}, all);
    EXPECT_EQ(p.chips, (std::array<int32_t, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(p.pieces.empty());
    // 260 at level 3 needs 90 to 350: two chips of 50, rounded up.
    p = AutoSelect(Store(), "C", 260, {10, 0, 0, 0, 0, 0}, chipexp, {}, all);
    EXPECT_EQ(p.chips[0], 2);
    // A chip kind worth 0 is skipped rather than divided by; the next kind serves.
    p = AutoSelect(Store(), "C", 260, {0, 0, 5, 5, 0, 0}, chipexp, {}, all);
    EXPECT_EQ(p.chips, (std::array<int32_t, 6>{0, 0, 0, 1, 0, 0}));
    // No chips: pieces by ascending experience, skipping locked ones and filtered ranks.
    std::array<bool, 5> noB = all;
    noB[1] = false;
    p = AutoSelect(Store(), "C", 150, {}, chipexp,
                   {{11, 90, false, 1, 10},
                    {12, 5, true, 1, 40},
                    {13, 10, false, 2, 100},
                    {14, 20, false, 1, 30},
                    {15, 60, false, 1, 20}},
                   noB);
    EXPECT_EQ(p.pieces, (std::vector<int32_t>{14, 15}));  // 150 + 30 + 20 reaches 200
    // Already at the maximum: nothing.
    p = AutoSelect(Store(), "C", 800, {10, 10, 10, 10, 10, 10}, chipexp, {{11, 0, false, 1, 10}}, all);
    EXPECT_EQ(p.chips, (std::array<int32_t, 6>{}));
    EXPECT_TRUE(p.pieces.empty());
    // From the level below the last: up to the last threshold.
    p = AutoSelect(Store(), "C", 400, {10, 10, 0, 0, 0, 0}, chipexp, {}, all);
    EXPECT_EQ(p.chips, (std::array<int32_t, 6>{3, 0, 0, 0, 0, 0}));
}

}  // namespace
