// A planet's row of the invasion table: what it yields over time and what its upgrades cost.
#include "game/data/jsInvasionplanet.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

// Both rows sit in group 3: planet 5 has its cells filled in, planet 1 has only its index and a
// MAXTIME that is no number. The tests reach them through Of and Group, so lookup and cell parsing
// are exercised together.
class jsInvasionplanetTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        // Slot 3 alone gets a group; the missing-group test counts on slot 4 having none.
        auto& group = store->m_dicInvasioncsvs[3].emplace();
        group[5] = std::make_shared<const csTablerow>(csTablerow{{"UNIQINDEX", "5"},
                                                                 {"STAR", "3"},
                                                                 {"MAXTIME", "90"},
                                                                 {"GOLDPERMINUTE", "120"},
                                                                 {"COOLTIME", "600"},
                                                                 {"UPGRADECRYSTAL", "40,80,x,160"}});
        // Put in after planet 5, so the order Group returns can't be mere insertion order.
        group[1] = std::make_shared<const csTablerow>(csTablerow{{"UNIQINDEX", "1"}, {"MAXTIME", "ten"}});
    }
    // Made by the game object in SetUp; the fixture only points at it and never deletes it.
    csJsondatas* store = nullptr;
};

TEST_F(jsInvasionplanetTest, TheYieldCountsWholeMinutesUpToTheCap) {
    const std::optional<jsInvasionplanet> p = jsInvasionplanet::Of(*store, 3, 5);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->STAR, 3);
    EXPECT_EQ(p->COOLTIME, 600);
    const struct {
        // Part minutes are dropped: 61 * 60 + 59 seconds is 61 minutes, so 7320 gold. From 90
        // minutes on, MAXTIME holds the yield at 10800, and a negative time yields nothing.
        int64_t seconds, gold;
    } cases[] = {
        {0, 0}, {59, 0}, {60, 120}, {61 * 60 + 59, 61 * 120}, {90 * 60, 90 * 120}, {1000000, 90 * 120},
        {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(p->Yield(c.seconds), c.gold) << c.seconds;
}

// The costs list stops at its first entry that is no number; the last level has no next price.
TEST_F(jsInvasionplanetTest, TheNextUpgradesPriceStandsAtTheCurrentLevel) {
    const std::optional<jsInvasionplanet> p = jsInvasionplanet::Of(*store, 3, 5);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->UpgradeCost(0), 40);
    EXPECT_EQ(p->UpgradeCost(1), 80);
    // Level 2 points at "x", where the list ends.
    EXPECT_EQ(p->UpgradeCost(2), std::nullopt);
    EXPECT_EQ(p->UpgradeCost(4), std::nullopt);
    EXPECT_EQ(p->UpgradeCost(-1), std::nullopt);
}

TEST_F(jsInvasionplanetTest, AMissingGroupOrPlanetIsNoneAndABadCellZero) {
    EXPECT_FALSE(jsInvasionplanet::Of(*store, 4, 5));
    EXPECT_FALSE(jsInvasionplanet::Of(*store, 3, 6));
    EXPECT_FALSE(jsInvasionplanet::Of(*store, 100, 5));
    EXPECT_FALSE(jsInvasionplanet::Of(*store, -1, 5));
    const std::optional<jsInvasionplanet> bad = jsInvasionplanet::Of(*store, 3, 1);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->MAXTIME, 0);
    // An hour is 60 minutes, but a cap of 0 leaves none to pay for.
    EXPECT_EQ(bad->Yield(3600), 0);
    const auto group = jsInvasionplanet::Group(*store, 3);
    // Stops the test here on a wrong size, before group[0] is read.
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0].UNIQINDEX, 1) << "by planet index";
}

}  // namespace
