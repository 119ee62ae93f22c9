/*
 * Checks the arena team rules with hand-made teams and strikers, without a screen or a server. The
 * marks and the striker refusal run through tables of cases, and the save rule compares an edited
 * copy of three teams with its source.
 */
#include "game/screens/teamsetting/csArenaTeamRules.h"

#include <gtest/gtest.h>

namespace {

using namespace csArenaTeamRules;
using csTeamsettingRules::csUnitKind;

// Sets the unit numbers only; the skin fields keep their defaults, so teams built here differ in
// their units alone until a test sets a skin.
ZGS_MYTEAM Team(int32_t ship, std::array<int32_t, 4> operators, std::array<int32_t, 4> parts,
                std::array<int32_t, 2> strikers) {
    ZGS_MYTEAM t;
    t.m_iBattleship = ship;
    t.m_iOperators = operators;
    t.m_iParts = parts;
    t.m_iStrikertype = strikers;
    return t;
}

TEST(csArenaTeamRulesMarks, TheFirstTeamAndSlotHoldingAUnitGiveItsMark) {
    // Operator 11, part 21 and striker 31 each stand in two teams, in an earlier slot of the later
    // team. A search by slot before team would give all three the mark 0 instead of 1.
    const std::array<ZGS_MYTEAM, 3> teams{Team(5, {0, 0, 11, 0}, {0, 21, 0, 0}, {0, 0}),
                                          Team(6, {11, 0, 0, 12}, {21, 0, 0, 0}, {0, 31}),
                                          Team(5, {13, 0, 0, 0}, {}, {31, 0})};
    struct Case {
        csUnitKind kind;
        int32_t myindex;
        int32_t mark;
    };
    const Case cases[] = {
        {csUnitKind::Operator, 11, 1},  // TEAM 1 slot 3 before TEAM 2 slot 1
        {csUnitKind::Operator, 12, 2},  // slot 4: the active kind
        {csUnitKind::Operator, 13, 0},  {csUnitKind::Operator, 14, -1}, {csUnitKind::Spaceship, 6, 0},
        {csUnitKind::Spaceship, 7, -1}, {csUnitKind::Parts, 21, 1},  // TEAM 1 slot 2
        {csUnitKind::Striker, 31, 1},                                // TEAM 2 second row
        {csUnitKind::Operator, 0, -1},                               // an empty slot marks nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArenaMark(teams, c.kind, c.myindex), c.mark)
            << static_cast<int>(c.kind) << " " << c.myindex;
}

TEST(csArenaTeamRulesStrikers, AnotherStrikerOfTheSameKindIsRefused) {
    std::unordered_map<int32_t, ZGS_MYSTRIKER> owned;
    // Strikers 31 and 32 share kind 7 and 33 is of kind 8; 99 is left out on purpose for the case
    // of a striker not owned.
    for (auto [myindex, kind] : {std::pair{31, 7}, std::pair{32, 7}, std::pair{33, 8}}) {
        owned[myindex].m_iUniqindex = myindex;
        owned[myindex].m_iStrikerindex = kind;
    }
    struct Case {
        std::array<int32_t, 2> team;
        int32_t picked;
        bool refused;
    };
    const Case cases[] = {
        {{31, 0}, 32, true},   // same kind, another striker
        {{0, 31}, 32, true},   // either row counts
        {{31, 0}, 31, false},  // the striker itself
        {{31, 0}, 33, false},  // another kind
        {{0, 0}, 32, false},   // empty rows refuse nothing
        {{99, 0}, 32, false},  // a striker no longer owned is not counted
    };
    // Each picked number must be in the map: operator[] would otherwise add an empty striker and
    // the case would test that one.
    for (const Case& c : cases)
        EXPECT_EQ(StrikerRefused(c.team, owned, owned[c.picked]), c.refused)
            << c.team[0] << "," << c.team[1] << " <- " << c.picked;
}

TEST(csArenaTeamRulesSave, OnlyChangedTeamsAreSentWithAscendingNumbers) {
    const std::array<ZGS_MYTEAM, 3> saved{Team(5, {11, 0, 0, 0}, {}, {}), Team(6, {}, {}, {}),
                                          Team(0, {}, {}, {})};
    std::array<ZGS_MYTEAM, 3> working = saved;
    EXPECT_EQ(ChangedTeams(working, saved).Count(), 0);

    // TEAM 3 is edited before TEAM 1, so the expected {1, 3} shows that the order comes from the
    // team numbers and not from the edits.
    working[2].m_iOperators[0] = 12;
    working[0].m_strSkinrank = u"B";  // a skin alone makes a team differ
    const csChangedArenaTeams changed = ChangedTeams(working, saved);
    ASSERT_EQ(changed.Count(), 2);
    EXPECT_EQ(changed.numbers, (std::vector<uint8_t>{1, 3}));
    EXPECT_EQ(changed.rows[0].m_strSkinrank, u"B");
    // TEAM 2 is unchanged and takes no row, so row 1 belongs to TEAM 3. The rows carry the working
    // values, not the saved ones.
    EXPECT_EQ(changed.rows[1].m_iOperators[0], 12);
}

}  // namespace
