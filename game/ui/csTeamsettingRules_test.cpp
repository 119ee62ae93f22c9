/*
 * Checks the team screen's rules on plain values, with no panel or other engine object built.
 * Team() makes the loadouts, and several cases place one unit in more than one team, so the
 * expected answer shows which team a search settles on. The sort cases run through SortOperators,
 * which uses the rules' comparison in a real sort, while csSortstate carries the effect of earlier
 * presses into later ones. Each test builds its own data, so the tests don't depend on one
 * another.
 */
#include "game/ui/csTeamsettingRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/data/jsGamesettings.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"

using namespace csTeamsettingRules;

namespace {

// Team t holds battleship `ship`, operators and parts by owned number (0: empty).
csTeamloadout Team(int32_t ship, std::array<int32_t, 4> operators, std::array<int32_t, 4> parts) {
    // Each unit is entered twice, as the slot's id and as its record's m_iUniqindex, so id and
    // record agree. The skin fields keep their defaults, and an argument of {} leaves all four
    // slots at 0.
    csTeamloadout team;
    team.m_iSpaceshipid = ship;
    team.m_Spaceship.m_iUniqindex = ship;
    for (size_t j = 0; j < 4; ++j) {
        team.m_iOperatorids[j] = operators[j];
        team.m_Operators[j].m_iUniqindex = operators[j];
        team.m_iPartsids[j] = parts[j];
        team.m_Parts[j].m_iUniqindex = parts[j];
    }
    return team;
}

}  // namespace

TEST(csTeamsettingRulesSlots, OperatorSlotsOpenByThresholds) {
    jsServiceArray services;
    // The second passive slot opens before the first here, so a rule that opened slots strictly
    // from left to right would fail. The missions 10, 30 and 50 equal the thresholds, which shows
    // that reaching a threshold is enough.
    services.PASSIVESLOT1OPEN = 30;
    services.PASSIVESLOT2OPEN = 10;
    services.ACTICESLOTOPEN = 50;
    struct Case {
        int32_t mission;
        std::array<bool, 4> open;
    } cases[] = {
        {0, {true, false, false, false}},
        {10, {true, false, true, false}},  // slot 2 skipped, slot 3 open
        {30, {true, true, true, false}},   // below the active opening slot 4 stays shut
        {50, {true, true, true, true}},
    };
    // The mission number is streamed so that a failure names its case.
    for (const Case& c : cases) EXPECT_EQ(OpenOperatorSlots(c.mission, services), c.open) << c.mission;
    // The argument counts slots from 0. The two middle slots, opened by the passive thresholds,
    // share kind 1, and a slot past the fourth gives -1.
    EXPECT_EQ(OperatorMarkKind(0), 0);
    EXPECT_EQ(OperatorMarkKind(1), 1);
    EXPECT_EQ(OperatorMarkKind(2), 1);
    EXPECT_EQ(OperatorMarkKind(3), 2);
    EXPECT_EQ(OperatorMarkKind(4), -1);
}

TEST(csTeamsettingRulesSlots, PartsFitTheSlotsOfTheirShapeOnTheRankRow) {
    // The two rows differ in shapes and in how many slots are set: C has 1 and 2 with the rest
    // left at their defaults, B has 3, 2, 3, 1. The rank passed in therefore decides the result
    // for the same ship and part.
    jsSpaceship ship;
    ship.RANK = std::vector<jsSpaceshiprank>(2);
    (*ship.RANK)[0].RANKING = "C";
    (*ship.RANK)[0].PARTSSLOT1 = 1;
    (*ship.RANK)[0].PARTSSLOT2 = 2;
    (*ship.RANK)[1].RANKING = "B";
    (*ship.RANK)[1].PARTSSLOT1 = 3;
    (*ship.RANK)[1].PARTSSLOT2 = 2;
    (*ship.RANK)[1].PARTSSLOT3 = 3;
    (*ship.RANK)[1].PARTSSLOT4 = 1;
    jsParts shape3;
    shape3.SLOTSHAPE = 3;
    jsParts shape2;
    shape2.SLOTSHAPE = 2;
    using Fits = std::array<bool, 4>;
    // Shape 3 against row B's 3, 2, 3, 1 matches the first and third slots, so a part may have
    // more than one place to go.
    EXPECT_EQ(EligiblePartsSlots(&shape3, &ship, "B"), (Fits{true, false, true, false}));  // two slots
    EXPECT_EQ(EligiblePartsSlots(&shape2, &ship, "C"), (Fits{false, true, false, false}));
    // Row C has no slot of shape 3. That gives the same all-false answer as a missing row, ship or
    // part, so callers can't tell these cases apart from the result.
    EXPECT_EQ(EligiblePartsSlots(&shape3, &ship, "C"), Fits{});
    EXPECT_EQ(EligiblePartsSlots(&shape3, &ship, "S"), Fits{});    // no rank row
    EXPECT_EQ(EligiblePartsSlots(&shape3, nullptr, "B"), Fits{});  // no battleship
    EXPECT_EQ(EligiblePartsSlots(nullptr, &ship, "B"), Fits{});
}

TEST(csTeamsettingRulesMarks, ListBuildAndSwitchMarks) {
    // operator 7 in TEAM 1 slot 2 and TEAM 3 slot 4; part 40 in TEAM 1 slot 1 and TEAM 3 slot 3;
    // ship 5 in TEAM 2 and TEAM 3.
    const std::array<csTeamloadout, 3> teams{Team(0, {0, 7, 0, 0}, {40, 0, 0, 0}),
                                             Team(5, {0, 0, 0, 0}, {0, 0, 0, 0}),
                                             Team(5, {0, 0, 0, 7}, {0, 0, 40, 0})};
    EXPECT_EQ(BuildMark(teams, csUnitKind::Operator, 7), (csTeammark{1, 0}));  // lowest team stays
    // The mark's second number is the team's index. The first is not the slot for parts: part 40
    // sits at index 2 in TEAM 3, yet its mark starts with 0.
    EXPECT_EQ(BuildMark(teams, csUnitKind::Parts, 40), (csTeammark{0, 2}));    // highest team stays
    EXPECT_EQ(BuildMark(teams, csUnitKind::Spaceship, 5), (csTeammark{0, 2}));
    EXPECT_FALSE(BuildMark(teams, csUnitKind::Operator, 8).has_value());
    // TEAM 1 has ship number 0, so a plain comparison would find a match there. Number 0 has to be
    // ruled out before the search.
    EXPECT_FALSE(BuildMark(teams, csUnitKind::Spaceship, 0).has_value());  // placeholders own nothing

    EXPECT_EQ(CurrentMark(teams, csUnitKind::Operator, 7), (csTeammark{1, 0}));
    // CurrentMark stops at the lowest team for parts and ships too, where BuildMark above reports
    // TEAM 3 for the same units.
    EXPECT_EQ(CurrentMark(teams, csUnitKind::Parts, 40), (csTeammark{0, 0}));
    EXPECT_EQ(CurrentMark(teams, csUnitKind::Spaceship, 5), (csTeammark{0, 1}));
    // A striker, or a unit that no team holds, gives a default mark here, whereas BuildMark
    // returns an empty optional.
    EXPECT_EQ(CurrentMark(teams, csUnitKind::Striker, 5), csTeammark{});
    EXPECT_EQ(CurrentMark(teams, csUnitKind::Operator, 8), csTeammark{});
}

TEST(csTeamsettingRulesRelease, FromTheFirstOtherTeamOnly) {
    // Operator 7 is in all three teams, part 40 in the first two and ship 5 in the first and
    // third. Each release below can thus show both what it clears and what it must leave. The
    // calls change the same array, so their order matters.
    std::array<csTeamloadout, 3> teams{Team(5, {7, 0, 0, 0}, {40, 0, 0, 0}),
                                       Team(6, {0, 7, 0, 0}, {0, 40, 0, 0}),
                                       Team(5, {0, 0, 7, 0}, {0, 0, 0, 0})};
    teams[1].m_strSkinrank = u"B";
    teams[1].m_iSkinindex = 3;

    // TEAM 1 selected: the operator leaves TEAM 2, not TEAM 1 nor TEAM 3
    EXPECT_EQ(ReleaseFromOtherTeams(teams, 0, csUnitKind::Operator, 7), 1);
    EXPECT_EQ(teams[0].m_iOperatorids[0], 7);
    EXPECT_EQ(teams[1].m_iOperatorids[1], 0);
    EXPECT_EQ(teams[1].m_Operators[1].m_iUniqindex, 0);
    // The slot's row pointer must not be null after the release, although the slot no longer holds
    // an operator.
    ASSERT_NE(teams[1].m_Operatordatas[1], nullptr);
    EXPECT_EQ(teams[2].m_iOperatorids[2], 7);

    // With TEAM 2 selected the search still begins at TEAM 1, so the part leaves a team that comes
    // before the selected one. The return value is the index of the team that lost the unit.
    EXPECT_EQ(ReleaseFromOtherTeams(teams, 1, csUnitKind::Parts, 40), 0);
    EXPECT_EQ(teams[0].m_iPartsids[0], 0);
    EXPECT_EQ(teams[1].m_iPartsids[1], 40);

    EXPECT_EQ(ReleaseFromOtherTeams(teams, 0, csUnitKind::Spaceship, 6), 1);
    EXPECT_EQ(teams[1].m_iSpaceshipid, 0);
    EXPECT_EQ(teams[1].m_strSkinrank, u"B");  // the skin stays
    EXPECT_EQ(teams[1].m_iSkinindex, 3);

    // -1 means that nothing was released.
    EXPECT_EQ(ReleaseFromOtherTeams(teams, 0, csUnitKind::Spaceship, 99), -1);
    EXPECT_EQ(ReleaseFromOtherTeams(teams, 2, csUnitKind::Operator, 0), -1);  // 0 names no unit
    EXPECT_EQ(teams[2].m_iOperatorids[0], 0);
}

TEST(csTeamsettingRulesSave, OnlyChangedTeamsAreSentInOrder) {
    std::array<csTeamloadout, 3> teams{Team(5, {7, 0, 0, 0}, {}), Team(6, {}, {}), Team(0, {}, {})};
    // The snapshot has to be taken before the edits, because ChangedTeams finds changes by
    // comparing the teams with it.
    const std::array<ZGS_MYTEAM, 3> before = SnapshotTeams(teams);
    EXPECT_EQ(ChangedTeams(teams, before).Count(), 0);

    // TEAM 3 is edited before TEAM 1, yet the result lists index 0 before 2: the order follows the
    // teams, not the edits.
    teams[2].m_iPartsids[3] = 41;
    teams[0].m_iOperatorids[1] = 8;
    const csChangedTeams changed = ChangedTeams(teams, before);
    ASSERT_EQ(changed.Count(), 2);
    EXPECT_EQ(changed.indexes, (std::vector<uint8_t>{0, 2}));
    EXPECT_EQ(changed.rows[0].m_iOperators[1], 8);
    // Rows run parallel to indexes and not to team numbers: rows[1] belongs to indexes[1], which
    // is team index 2.
    EXPECT_EQ(changed.rows[1].m_iParts[3], 41);

    // each field alone makes a team differ, the skin included
    const ZGS_MYTEAM base = before[1];
    // Six copies of one row, each with a single field changed, so a field left out of the
    // comparison fails on its own index.
    std::vector<ZGS_MYTEAM> alone(6, base);
    alone[0].m_iBattleship = 9;
    alone[1].m_strSkinrank = u"A";
    alone[2].m_iShipskin = 2;
    alone[3].m_iOperators[3] = 1;
    alone[4].m_iParts[0] = 1;
    alone[5].m_iStrikertype[0] = 2;
    for (size_t i = 0; i < alone.size(); ++i) EXPECT_TRUE(TeamDiffers(alone[i], base)) << i;
    EXPECT_FALSE(TeamDiffers(base, base));
}

TEST(csTeamsettingRulesSave, ExitNeedsABattleshipThenAWeaponOperator) {
    EXPECT_STREQ(ExitRefusal(Team(0, {0, 0, 0, 0}, {})), kNoBattleshipText);  // battleship told first
    EXPECT_STREQ(ExitRefusal(Team(0, {7, 0, 0, 0}, {})), kNoBattleshipText);
    // Operators in slots 2 to 4 don't count as the weapon operator; only the first slot does.
    EXPECT_STREQ(ExitRefusal(Team(5, {0, 7, 7, 7}, {})), kNoOperatorText);
    // Null means that the exit is allowed, so callers must test the pointer before using it as
    // text.
    EXPECT_EQ(ExitRefusal(Team(5, {7, 0, 0, 0}, {})), nullptr);
}

namespace {

// Operators as icons keep them: number, exp, rank and the row's element.
struct Op {
    int32_t number;
    int64_t exp;
    const char16_t* rank;
    int32_t element;
};

// Sorts as tab 0 would: each operator becomes a record and a row, OperatorSortvalues turns them
// into comparable values, and the numbers are read back in sorted order. The stable sort keeps
// operators that compare equal in their input order, which makes the expected lists definite.
std::vector<int32_t> SortOperators(const std::vector<Op>& ops, const csSortstate& state) {
    const csRankorder ranks{{"C", 1}, {"B", 2}, {"A", 3}};
    std::vector<std::pair<csSortvalues, int32_t>> icons;
    for (const Op& op : ops) {
        ZGS_MYOPERATOR rec;
        rec.m_iOperatorindex = op.number;
        rec.m_lExp = op.exp;
        rec.m_strRank = op.rank;
        jsOperatordata row;
        row.ELEMENT = op.element;
        icons.emplace_back(OperatorSortvalues(rec, &row, ranks, state.elementorder), op.number);
    }
    const int32_t key = state.types[0];
    // Direction is kept per tab and per key, so it is looked up with the current key.
    const bool desc = state.descending[0][static_cast<size_t>(key)];
    std::stable_sort(icons.begin(), icons.end(), [&](const auto& a, const auto& b) {
        return SortBefore(0, key, desc, a.first, b.first);
    });
    std::vector<int32_t> order;
    for (const auto& icon : icons) order.push_back(icon.second);
    return order;
}

}  // namespace

TEST(csTeamsettingRulesSort, NumberPressesFlipAndPlaceholdersGoLast) {
    // The placeholder stands in the middle of the input, so reaching either end is the work of the
    // sort.
    const std::vector<Op> ops{{3, 0, u"C", 1}, {kPlaceholderOperator, 0, u"", 2}, {1, 0, u"C", 1}};
    csSortstate state;
    EXPECT_EQ(SortOperators(ops, state), (std::vector<int32_t>{1, 3, kPlaceholderOperator}));
    // A new state already has key 0 current on each tab, so this first call counts as a repeat and
    // flips the direction. That moves the placeholder to the front.
    state.Press(0, 0);  // second press on the current key
    EXPECT_EQ(SortOperators(ops, state), (std::vector<int32_t>{kPlaceholderOperator, 3, 1}));
    state.Press(0, 0);
    EXPECT_EQ(SortOperators(ops, state), (std::vector<int32_t>{1, 3, kPlaceholderOperator}));
}

TEST(csTeamsettingRulesSort, ElementRotationAndPlaceholderRow) {
    // the placeholder sorts by the element of the row it keeps
    const std::vector<Op> ops{
        {1, 0, u"C", 1}, {2, 0, u"C", 2}, {kPlaceholderOperator, 0, u"", 1}, {4, 0, u"C", 3}};
    csSortstate state;
    state.Press(0, 3);  // select element: no rotation yet
    EXPECT_EQ(state.elementorder, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    state.Press(0, 3);  // second press rotates
    EXPECT_EQ(state.elementorder, (std::array<int32_t, 5>{2, 3, 4, 5, 1}));
    // With the order 2, 3, 4, 5, 1, operator 2 (element 2) leads, then operator 4 (element 3).
    // Operator 1 and the placeholder both have element 1, now last.
    EXPECT_EQ(SortOperators(ops, state), (std::vector<int32_t>{2, 4, 1, kPlaceholderOperator}));
    EXPECT_FALSE(state.descending[0][3]);  // the element key has no direction
}

TEST(csTeamsettingRulesSort, KeysByTab) {
    struct Case {
        int32_t tab;
        std::array<bool, kSortKeys> applies;
    } cases[] = {
        {0, {true, true, true, true, false, false}},  {1, {true, true, true, false, false, false}},
        {2, {true, false, true, false, true, false}}, {3, {true, true, true, true, false, true}},
        {7, {true, false, true, false, true, false}},  // sorted as parts
    };
    // Tab 7 is out of range and must answer exactly as tab 2 does.
    for (const Case& c : cases)
        for (int32_t k = 0; k < kSortKeys; ++k)
            EXPECT_EQ(SortKeyApplies(c.tab, k), c.applies[static_cast<size_t>(k)]) << c.tab << "/" << k;

    // parts: level leaves every pair equal, tier orders by the part's tier
    ZGS_MYPART low;
    low.m_arrTier[0] = 1;
    ZGS_MYPART high;
    high.m_arrTier[0] = 4;
    const csSortstate state;
    // The row may be null here; the tier comes from the owned record.
    const csSortvalues a = PartsSortvalues(low, nullptr, state.shapeorder);
    const csSortvalues b = PartsSortvalues(high, nullptr, state.shapeorder);
    // Neither part comes before the other, which is how a comparison states that two are equal.
    EXPECT_FALSE(SortBefore(2, 1, false, a, b));
    EXPECT_FALSE(SortBefore(2, 1, false, b, a));
    EXPECT_TRUE(SortBefore(2, 2, false, a, b));
    EXPECT_TRUE(SortBefore(2, 2, true, b, a));

    // a rank off the table counts as the lowest rank
    const csRankorder ranks{{"C", 1}, {"B", 2}};
    ZGS_MYSPACESHIP odd;
    odd.m_strRank = u"Z";
    // Z is not in the table, so it gets 1, the same place as C. Entry 2 of the values holds the
    // rank.
    EXPECT_EQ(SpaceshipSortvalues(odd, ranks).key[2], 1);
}

TEST(csTeamsettingRulesSort, SwitchingTabsKeepsEachTabsKeyAndResetClearsThem) {
    csSortstate state;
    state.Press(2, 2);
    state.Press(2, 2);  // parts: tier, descending
    // A first press on another key only selects it, ascending, and must not touch what tab 2
    // remembers.
    state.Press(0, 1);
    EXPECT_EQ(state.types[2], 2);
    EXPECT_TRUE(state.descending[2][2]);
    EXPECT_EQ(state.types[0], 1);
    EXPECT_FALSE(state.descending[0][1]);
    // The first press selects the element key and the second rotates the order, so that Reset has
    // a rotation to leave alone.
    state.Press(0, 3);
    state.Press(0, 3);
    state.Reset();
    EXPECT_EQ(state.types, (std::array<int32_t, kTabs>{}));
    EXPECT_FALSE(state.descending[2][2]);
    EXPECT_EQ(state.elementorder, (std::array<int32_t, 5>{2, 3, 4, 5, 1}));  // the rotations stay
}
