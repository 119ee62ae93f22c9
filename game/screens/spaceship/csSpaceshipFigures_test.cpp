/*
 * Checks the figures of the status panels in two ways: ShipStatus and TeamStatus are called
 * directly, and real panels are filled and read back for text, colour and visibility. The first
 * fixture adds rank C equipment values and one operator to the base fixture's tables; small
 * builders supply the player's side. Expected values build on kind 1 at rank C, whose table grows
 * with the level: 500 HP at level 5, 5000 at level 50. A test that needs another cap or row writes
 * it into the store before the panel or function reads it.
 */
#include "game/screens/spaceship/csSpaceshipFigures.h"

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/spaceship/SpaceshipTest.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/screens/spaceship/csSpaceshipStatusEx.h"
#include "game/screens/spaceship/csTotalStatus.h"

namespace {

using shiptest::Ship;

ZGS_MYSPACESHIPEQUIP Piece(int32_t uniq, int32_t type, std::array<int32_t, 4> kinds, int32_t wearer) {
    ZGS_MYSPACESHIPEQUIP e;
    e.m_iUniqindex = uniq;
    e.m_iArtifactindex = type;
    e.m_arrOptions = kinds;
    e.m_strRank.assign(1, u'C');
    e.m_iSpaceshipuniqindex = wearer;
    return e;
}

// Equipment rank C has one level; its stat kinds 1 to 7 are worth 10 each.
class csSpaceshipFiguresTest : public shiptest::SpaceshipTest {
protected:
    void SetUp() override {
        SpaceshipTest::SetUp();
        csJsondatas& db = Store();
        db.m_hashSpaceshipequipLevelexps["C"] = {{1, 100}};
        // Values are stored per kind, then rank, then level. Piece() builds rank C pieces, so a
        // dash stat (kind 6) finds 10 here and takes 10% off the cooldown.
        for (size_t kind = 1; kind <= 7; ++kind) db.m_hashSpaceshipequipdatas[kind].emplace()["C"][1] = 10.f;
        auto op = std::make_shared<jsOperatordata>();
        op->UNIQINDEX = 3;
        jsOperatorskill body;
        body.ATTACKTYPE = "BODYSIGN";
        body.ATTACKDATA1 = 1.f;  // doubles the short-range armour
        jsOperatorskill power;
        power.ATTACKTYPE = "ACTIVEPOWERUP";
        power.ATTACKDATA1 = 1.5f;  // more than all of it
        power.MISSILETYPE = std::vector<jsAttackMissile>(1);
        op->AWAKENDATA[0]["PASSIVE"] = {body};
        op->AWAKENDATA[1]["PASSIVE"] = {power};
        db.m_hashOperators[3] = op;
    }
    // `row` points into the store without owning it, so the input is valid only while the store
    // keeps that row. Operators, parts and the hero's weapon stay empty for a test to fill.
    spaceship::TeamInput Team(int32_t level) {
        spaceship::TeamInput in;
        in.ship = Ship(kOwned, 1, u"C", level);
        in.row = Store().m_hashSpaceships.at(1).get();
        return in;
    }
    static ZGS_MYOPERATOR Operator(int32_t awaken) {
        ZGS_MYOPERATOR o;
        o.m_iUniqindex = 50 + awaken;
        o.m_iOperatorindex = 3;
        o.m_iAwaken = awaken;
        return o;
    }
};

TEST_F(csSpaceshipFiguresTest, PanelOfAShipWithoutEquipmentShowsItsTable) {
    auto* panel = Make<csSpaceshipStatus>(csSpaceshipStatus::kTemplatePath, canvas);
    panel->InitSpaceshipStatus(Ship(kOwned, 1, u"C", 5), Store().m_hashSpaceships.at(1).get());
    std::vector<std::string> texts;
    for (size_t i = 0; i < 7; ++i) texts.push_back(panel->m_strStatus[i]->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"50", "25", "500", "5", "3", "2.00sec", "5%"}));
    EXPECT_EQ(panel->m_tfPartsslotparent->childCount(), 2);  // C's slot, then C+'s greyed one
    EXPECT_TRUE(panel->m_tfPartsslotparent->GetChild(1)->FindChild("unlock")->activeSelf());
}

// Two pieces with a 10% dash stat each multiply: 2 x 0.9 x 0.9 = 1.62 seconds. The kind 2 stat on
// the first piece also has a value of 10 in the tables, yet HP stays 500 and long-range armour 50.
TEST_F(csSpaceshipFiguresTest, DashStatsCompoundAndKindTwoChangesNothing) {
    um->m_hashMyspaceshipquips[7001] = Piece(7001, 0, {6, 2, 0, 0}, kOwned);
    um->m_hashMyspaceshipquips[7002] = Piece(7002, 1, {6, 0, 0, 0}, kOwned);
    ZGS_MYSPACESHIP ship = Ship(kOwned, 1, u"C", 5);
    ship.m_arrEquipuniqindexes = {7001, 7002, 0};
    const spaceship::ShipFigures f =
        spaceship::ShipStatus(ship, *Store().m_hashSpaceships.at(1), Store(), *um);
    EXPECT_FLOAT_EQ(f.dash, 2.f * 0.9f * 0.9f);
    EXPECT_FLOAT_EQ(f.hp, 500.f);
    EXPECT_FLOAT_EQ(f.table[0], 50.f);
    auto* panel = Make<csSpaceshipStatus>(csSpaceshipStatus::kTemplatePath, canvas);
    panel->InitSpaceshipStatus(ship, Store().m_hashSpaceships.at(1).get());
    EXPECT_EQ(panel->m_strStatus[5]->text(), "1.62sec");

    // In the team panel the dash stats are taken on the base value: they add up.
    spaceship::TeamInput in = Team(5);
    // Same ship, other rule: each 10% is taken from the base 2, so 2 - 0.2 - 0.2 = 1.60. Sharing
    // one calculation would break one of the two panels.
    in.ship = ship;
    EXPECT_EQ(spaceship::TeamStatus(in, Store(), *um).status[5], "1.60");
}

// `row` stays null here, so TeamStatus has to give zeros without reading the ship's row. Zero
// still goes through each figure's own format: "0", "0.00" or "0.0%".
TEST_F(csSpaceshipFiguresTest, TeamWithoutABattleship) {
    spaceship::TeamInput in;
    const spaceship::TeamFigures f = spaceship::TeamStatus(in, Store(), *um);
    EXPECT_EQ(f.status[4], "0");
    EXPECT_EQ(f.status[6], "0.0%");
    EXPECT_EQ(f.status[5], "0.00");
    EXPECT_EQ(f.status[2], "0");
    EXPECT_EQ(f.ex[5], "0%");
}

// The fixture's team reaches 150% critical damage. A cap of 100 shows 100% and puts the uncapped
// 150% in brackets; a cap equal to the value, 150, leaves the bracket empty, as does 300. The
// striker team keeps a quarter of the HP: 5000 / 4 = 1250.
TEST_F(csSpaceshipFiguresTest, CriticalCapAndStrikerHp) {
    struct Case {
        float cap;
        bool strikerteam;
        std::string critical, bracket, hp;
    } cases[] = {{150.f, false, "150%", "", "5000"},
                 {100.f, false, "100%", "(150%)", "5000"},
                 {300.f, true, "150%", "", "1250"}};
    for (const Case& c : cases) {
        std::const_pointer_cast<jsServiceArray>(Store().m_Services)->CRITICALDAMAGECAP = c.cap;
        spaceship::TeamInput in = Team(50);
        in.strikerteam = c.strikerteam;
        const spaceship::TeamFigures f = spaceship::TeamStatus(in, Store(), *um);
        EXPECT_EQ(f.status[7], c.critical) << c.cap;
        EXPECT_EQ(f.criticalcap, c.bracket) << c.cap;
        EXPECT_EQ(f.status[2], c.hp) << c.cap;
        EXPECT_EQ(f.totalhp, std::stoi(c.hp)) << c.cap;
        EXPECT_EQ(f.strikertimes, c.strikerteam) << c.cap;
    }
}

TEST_F(csSpaceshipFiguresTest, HalfAPercentOfHealingShowsItsLeadingZero) {
    spaceship::TeamInput in = Team(5);
    in.parts[0].m_iUniqindex = 1;
    // Option kind 3 carries healing already in percent: 0.5 means 0.5%, not 50%. A "#.#" format
    // would drop the zero and give ".5%".
    in.parts[0].m_arrOptionkinds[0] = 3;
    in.parts[0].m_arrOptionvalues[0] = 0.5f;
    EXPECT_EQ(spaceship::TeamStatus(in, Store(), *um).ex[5], "0.5%");
}

// The array counts from 0, so slots 2 and 3 of the rule are indexes 1 and 2. The stage 0 passive
// adds 100% to the short-range armour, 25 x (1 + 1) = 50; the same operator at index 0 or 3 leaves
// 25.
TEST_F(csSpaceshipFiguresTest, PassivesCountOnlyInSlotsTwoAndThree) {
    struct Case {
        size_t slot;
        std::string shortarmor;
    } cases[] = {{0, "25"}, {1, "50"}, {2, "50"}, {3, "25"}};
    for (const Case& c : cases) {
        spaceship::TeamInput in = Team(5);
        in.operators[c.slot] = Operator(0);
        EXPECT_EQ(spaceship::TeamStatus(in, Store(), *um).status[1], c.shortarmor) << c.slot;
    }
    spaceship::TeamInput in = Team(5);
    in.operators[1] = Operator(1);  // more than all of the armour is taken: it stays at 0
    const spaceship::TeamFigures f = spaceship::TeamStatus(in, Store(), *um);
    EXPECT_EQ(f.status[0], "");  // "{0:#.#}" of 0
    EXPECT_EQ(f.status[1], "");
}

// The same panel object is filled twice. The second fill has to write the empty bracket text too;
// skipping it when the cap does not apply would leave "(150%)" from the first fill on screen.
TEST_F(csSpaceshipFiguresTest, AFillWithoutTheCapClearsTheBracket) {
    auto* panel = Make<csTotalStatus>(csTotalStatus::kTemplatePath, canvas);
    const ZGS_MYSPACESHIP ship = Ship(kOwned, 1, u"C", 5);
    const jsSpaceship* row = Store().m_hashSpaceships.at(1).get();
    std::const_pointer_cast<jsServiceArray>(Store().m_Services)->CRITICALDAMAGECAP = 100.f;
    panel->InitSpaceshipStatus(std::nullopt, ship, row, {}, {}, {}, nullptr, false);
    EXPECT_EQ(panel->m_strCriticalCap->text(), "(150%)");
    std::const_pointer_cast<jsServiceArray>(Store().m_Services)->CRITICALDAMAGECAP = 300.f;
    panel->InitSpaceshipStatus(std::nullopt, ship, row, {}, {}, {}, nullptr, false);
    EXPECT_EQ(panel->m_strCriticalCap->text(), "");
    EXPECT_EQ(panel->m_strStatus[7]->text(), "150%");
    EXPECT_FALSE(panel->m_strStrikershowtimetag->gameObject()->activeSelf());
    EXPECT_EQ(panel->TOTALHP(), 500);
}

// The first fill hides the striker tags and texts; the second has to switch them on again, since
// an inactive object stays hidden whatever text it gets.
TEST_F(csSpaceshipFiguresTest, AStrikerTeamShowsTheStrikerTimesAgainAfterATeamOneFill) {
    auto* panel = Make<csTotalStatus>(csTotalStatus::kTemplatePath, canvas);
    auto row = std::const_pointer_cast<jsSpaceship>(Store().m_hashSpaceships.at(1));
    (*row->RANK)[0].STRIKERSHOWTIME = 12;
    (*row->RANK)[0].STRIKERCOOLTIME = 30;
    const ZGS_MYSPACESHIP ship = Ship(kOwned, 1, u"C", 5);
    const std::vector<int32_t> types{1, 0};
    panel->InitSpaceshipStatus(std::nullopt, ship, row.get(), {}, {}, {}, nullptr, false);
    ASSERT_FALSE(panel->m_strStrikershowtimetag->gameObject()->activeSelf());
    ASSERT_FALSE(panel->m_strStatusEx[1]->gameObject()->activeSelf());

    panel->InitSpaceshipStatus(std::nullopt, ship, row.get(), {}, {}, {}, &types, true);
    EXPECT_TRUE(panel->m_strStrikershowtimetag->gameObject()->activeSelf());
    EXPECT_TRUE(panel->m_strStrikercooltimetag->gameObject()->activeSelf());
    EXPECT_TRUE(panel->m_strStatusEx[1]->gameObject()->activeSelf());
    EXPECT_EQ(panel->m_strStatusEx[1]->text(), "12sec");
    EXPECT_EQ(panel->m_strStatusEx[2]->text(), "30sec");
    EXPECT_EQ(panel->TOTALHP(), 125);  // a quarter of 500
}

TEST_F(csSpaceshipFiguresTest, TheHerosWeaponRaisesTheShortRangeArmour) {
    spaceship::TeamInput in = Team(5);
    // The weapon's value is a fraction added to 1: 25 x 1.2 = 30.
    in.heroShortarmor = 0.2f;
    EXPECT_EQ(spaceship::TeamStatus(in, Store(), *um).status[1], "30");
}

}  // namespace

namespace {

class csSpaceshipStatusExTest : public shiptest::SpaceshipTest {};

TEST_F(csSpaceshipStatusExTest, BoundsSpanTheKindsAndDashDropsItsLeadingZero) {
    csJsondatas& db = Store();
    std::const_pointer_cast<jsTierinfo>(db.m_hashSpaceshiptierinfo.at("C"))->STARTLEVEL = 1;
    auto other = std::make_shared<jsSpaceship>(*db.m_hashSpaceships.at(1));
    other->UNIQINDEX = 0;  // compared first: its 0 is replaced by the next kind's figure
    other->SPEED = 6.f;
    other->DASHCOOLTIME = 0.5f;
    db.m_hashSpaceships[0] = other;
    for (int32_t level = 1; level <= 3; ++level) db.m_hashSpaceshipstats[0][level] = {0.f, 20.f, 300.f, 2.f};
    auto skipped = std::make_shared<jsSpaceship>(*other);
    skipped->UNIQINDEX = 100;  // above 99: not among the kinds the bars compare
    // If this row were counted, the upper speed bound would be 60 x 1.2 = 72 instead of 7.2.
    skipped->SPEED = 60.f;
    db.m_hashSpaceships[100] = skipped;

    auto* panel = Make<csSpaceshipStatusEx>(csSpaceshipStatusEx::kTemplatePath, canvas);
    const auto& lo = panel->m_hashMinstatus.at("C");
    const auto& hi = panel->m_hashMaxstatus.at("C");
    EXPECT_FLOAT_EQ(lo[0], 10.f * 0.8f);  // the first kind's 0 does not stick as the minimum
    EXPECT_FLOAT_EQ(hi[0], 10.f * 1.2f);
    EXPECT_FLOAT_EQ(lo[4], 3.f * 0.8f);
    EXPECT_FLOAT_EQ(hi[4], 6.f * 1.2f);

    panel->InitSpaceshipStatusEx(*other, "C");
    EXPECT_EQ(panel->m_strStatus[5]->text(), ".5sec");
    EXPECT_EQ(panel->m_strStatus[1]->text(), "20");
    EXPECT_FLOAT_EQ(panel->m_sldStatus[4]->value(), 6.f);
    // A zero loses its only digit in this format: 0.5 leaves ".5" before the unit, 0 leaves
    // nothing.
    other->DASHCOOLTIME = 0.f;
    panel->InitSpaceshipStatusEx(*other, "C");
    EXPECT_EQ(panel->m_strStatus[5]->text(), "sec");
}

}  // namespace

namespace {

class csSpaceshipStatusGrowth : public shiptest::SpaceshipTest {
protected:
    // SetNewData marks what differs between the two states on a panel that already shows `after`,
    // so the fill comes first.
    csSpaceshipStatus* Panel(const ZGS_MYSPACESHIP& before, const ZGS_MYSPACESHIP& after) {
        auto* panel = Make<csSpaceshipStatus>(csSpaceshipStatus::kTemplatePath, canvas);
        panel->InitSpaceshipStatus(after, Store().m_hashSpaceships.at(1).get());
        panel->SetNewData(before, after);
        return panel;
    }
    static bool Up(const eng::GameObject* obj) { return obj->FindChild("Up")->activeSelf(); }
};

TEST_F(csSpaceshipStatusGrowth, EqualStatesMarkNothing) {
    csSpaceshipStatus* panel = Panel(shiptest::Ship(kOwned, 1, u"C", 5), shiptest::Ship(kOwned, 1, u"C", 5));
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(panel->m_strStatus[k]->color(), spaceship::kWhite) << k;
        EXPECT_FALSE(Up(panel->m_strStatus[k]->gameObject())) << k;
    }
    EXPECT_FALSE(Up(panel->m_strLevellimit->gameObject()));
    // A plain fill of the same ship gives two children, its slot and C+'s greyed one; after
    // SetNewData only the slots the ship has remain.
    EXPECT_EQ(panel->m_tfPartsslotparent->childCount(), 1);  // C's one slot, no greyed ones
}

// Level 10 to 11 raises the first four figures, and rank C+ raises the level cap to 20 and opens a
// second slot. Only the slot that C lacked is marked.
TEST_F(csSpaceshipStatusGrowth, ARankupMarksTheFiguresTheCapAndTheNewSlot) {
    csSpaceshipStatus* panel =
        Panel(shiptest::Ship(kOwned, 1, u"C", 10), shiptest::Ship(kOwned, 1, u"C+", 11));
    for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(Up(panel->m_strStatus[k]->gameObject())) << k;
    EXPECT_TRUE(Up(panel->m_strLevellimit->gameObject()));
    EXPECT_EQ(panel->m_strLevellimit->text(), " <color=#FFC400>20</color>");
    ASSERT_EQ(panel->m_tfPartsslotparent->childCount(), 2);
    EXPECT_FALSE(Up(panel->m_tfPartsslotparent->GetChild(0)));
    EXPECT_TRUE(Up(panel->m_tfPartsslotparent->GetChild(1)));
}

}  // namespace
