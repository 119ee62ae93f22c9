// The map's rules: blocked areas, the nearest area, the decoy offered, its gold and the plane of
// the day.
#include "game/screens/homeworld/csMosungmap.h"

#include <gtest/gtest.h>

#include "game/screens/homeworld/MosungTest.h"
#include "testkit/UiTest.h"

namespace {

// Tiles() gives a whole map of one element, so a case has to name only the tiles that differ from
// it.
class MosungRules : public mosungtest::MosungTest {
protected:
    static mosung::Tiles Tiles(int32_t element = 1) {
        mosung::Tiles t{};
        for (auto& tile : t) tile.m_iElement = element;
        return t;
    }
};

// The cases take area 0 to hold tiles 0, 1 and 6. Each of the three reasons for a block appears
// alone, so a failure points to one rule.
TEST_F(MosungRules, BlockedAreas) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> tiles;  // tile, element
        std::vector<int32_t> used;
        int32_t area;
        bool blocked;
    } const cases[] = {
        {"all elemental", {}, {}, 0, false},
        {"a locked tile", {{6, 0}}, {}, 0, true},
        {"a tile shared with an area used today", {}, {1}, 0, true},
        {"an area used today itself", {}, {5}, 5, true},
        {"a neighbour that shares nothing", {}, {2}, 0, false},
        {"three tiles without element", {{0, 999}, {1, 999}, {6, 999}}, {}, 0, true},
        {"one element beside two without", {{0, 999}, {1, 3}, {6, 999}}, {}, 0, false},
        {"a used area off the map is ignored", {}, {15, -1, 999}, 0, false},
        {"an area off the map", {}, {}, 15, true},
        {"a negative area", {}, {}, -1, true},
    };
    // Each case starts from a fresh map, so the tiles changed by one do not carry over to the
    // next.
    for (const Case& c : cases) {
        mosung::Tiles t = Tiles();
        for (const auto& [tile, element] : c.tiles) t[static_cast<size_t>(tile)].m_iElement = element;
        EXPECT_EQ(mosung::IsAreaBlocked(t, c.used, c.area), c.blocked) << c.what;
    }
}

TEST_F(MosungRules, AreaTableRowOffTheMapBlocksTheArea) {
    // Tiles run from 0 to 23, so 24 is the first one off the map, and this single entry discards
    // the whole row, good tiles included.
    Store().m_hashMosungTileindexes[3] = {3, 4, 24};
    EXPECT_EQ(mosung::AreaTiles(3), nullptr);
    EXPECT_TRUE(mosung::IsAreaBlocked(Tiles(), {}, 3));
    // As a used area it blocks nothing.
    EXPECT_FALSE(mosung::IsAreaBlocked(Tiles(), {3}, 4));
}

// The point at x = 1 is equally far from centres 0 and 1, and x = 3 from centres 1 and 2; both
// expect the lower index. The point (3.1, 5) is 0.9 across from centre 2 and 1.1 from centre 1,
// with the same height to both.
TEST(MosungNearest, NearestCentreAndTies) {
    const std::vector<eng::Vector2> centres{{0.f, 0.f}, {2.f, 0.f}, {4.f, 0.f}};
    struct Case {
        eng::Vector2 point;
        int32_t area;
    } const cases[] = {{{0.4f, 0.f}, 0}, {{1.f, 0.f}, 0}, {{3.f, 0.f}, 1}, {{3.1f, 5.f}, 2}, {{9.f, 9.f}, 2}};
    for (const Case& c : cases) EXPECT_EQ(mosung::NearestArea(centres, c.point), c.area) << c.point.x;
    EXPECT_EQ(mosung::NearestArea({}, {0.f, 0.f}), -1);
}

TEST_F(MosungRules, DecoyOfferedAndItsGold) {
    auto& decoys = Store().m_hashDecoyCsvs;
    decoys[1] = {uitest::Row({{"LEVEL", "10"}, {"REWARDGOLD", "100"}})};
    decoys[2] = {uitest::Row({{"LEVEL", "20"}, {"REWARDGOLD", "1000"}})};
    decoys[3] = {uitest::Row({{"LEVEL", "30"}, {"REWARDGOLD", "1000"}})};
    struct Offer {
        int32_t mission, decoy;
    } const offers[] = {{9, 0}, {10, 1}, {19, 1}, {20, 2}, {500, 3}};
    // Missions 9 and 10 stand on either side of the first LEVEL, 19 and 20 on either side of the
    // second; 500 is past the last and stays with decoy 3.
    for (const Offer& o : offers) EXPECT_EQ(mosung::ChooseDecoy(decoys, o.mission), o.decoy) << o.mission;

    // The bonus is a whole number of hundreds of the progress toward the next decoy.
    decoys[2] = {uitest::Row({{"LEVEL", "20"}, {"REWARDGOLD", "100"}})};
    // Decoy 1's gold takes only the LEVEL of decoy 2, so the reward in that row does not enter
    // these sums. Here 5 / 10 * 100 * 0.8 = 40, which is less than one whole hundred.
    decoys[1] = {uitest::Row({{"LEVEL", "10"}, {"REWARDGOLD", "100"}})};
    EXPECT_EQ(mosung::DecoyGold(decoys, 1, 1, 15), 100);  // the bonus of 40 truncates to 0
    decoys[1] = {uitest::Row({{"LEVEL", "10"}, {"REWARDGOLD", "1000"}})};
    // The same progress on ten times the reward gives a bonus of 400.
    EXPECT_EQ(mosung::DecoyGold(decoys, 1, 1, 15), 1400);
    EXPECT_EQ(mosung::DecoyGold(decoys, 1, 2, 10), 2000);   // no progress yet
    // Mission 40 is 30 levels on over a span of 10, so the bonus is 3 * 1000 * 0.8 = 2400.
    EXPECT_EQ(mosung::DecoyGold(decoys, 1, 1, 40), 3400);   // no upper bound
    EXPECT_EQ(mosung::DecoyGold(decoys, 3, 1, 500), 1000);  // the highest decoy has no bonus
    EXPECT_EQ(mosung::DecoyGold(decoys, 7, 1, 500), 0);     // a decoy the table lacks
    // Decoy 3 now has a next row, but its LEVEL cannot be read; before this line there was no next
    // row at all.
    decoys[4] = {uitest::Row({{"LEVEL", "x"}, {"REWARDGOLD", "5"}})};
    EXPECT_EQ(mosung::DecoyGold(decoys, 3, 1, 500), 1000);  // a broken next row gives no bonus
}

TEST(MosungPlane, PlaneOfTheDay) {
    struct Case {
        int32_t day, plane;
    } const cases[] = {{20261225, 3}, {20260101, 1}, {20250228, 1}, {20250301, 2}};
    // For 20261225 the remainder by 3 is 2, so the plane is 3; for 20260101 it is 0, so the plane
    // is 1.
    for (const Case& c : cases) EXPECT_EQ(mosung::PlaneNumber(c.day), c.plane) << c.day;
}

}  // namespace
