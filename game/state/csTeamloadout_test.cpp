// Another player's team as a loadout, from the unit lists of a reply and from the whole team
// reply: the first spaceship and each operator and part with an id, each with its table row.
#include "game/state/csTeamloadout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsUserteam.h"
#include "testkit/EngineTest.h"

namespace {

class csTeamloadoutTest : public testkit::EngineTest {
protected:
    // One kind of each unit is known: ship 10, operator 100 and part 30. Other kinds used by the
    // tests have no row.
    void SetUp() override {
        EngineTest::SetUp();
        data = eng::GameObject::Create("tables")->AddComponent<csJsondatas>();
        ship = std::make_shared<jsSpaceship>();
        data->m_hashSpaceships[10] = ship;
        op = std::make_shared<jsOperatordata>();
        data->m_hashOperators[100] = op;
        part = std::make_shared<jsParts>();
        data->m_hashPartses[30] = part;
    }
    csJsondatas* data = nullptr;
    // Kept so that the tests can compare pointers and prove that a slot holds this very row, not
    // an equal one.
    std::shared_ptr<jsSpaceship> ship;
    std::shared_ptr<jsOperatordata> op;
    std::shared_ptr<jsParts> part;
};

ZGS_MYOPERATOR Operator(int32_t id, int32_t kind) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = id;
    o.m_iOperatorindex = kind;
    o.m_iLevel = 7;
    return o;
}

ZGS_MYPART Part(int32_t id, int32_t kind) {
    ZGS_MYPART p;
    p.m_iUniqindex = id;
    p.m_iPartindex = kind;
    return p;
}

TEST_F(csTeamloadoutTest, OtherPlayersTeamFromTheUnitListsOrTheWholeReply) {
    ZGS_GET_USERINFO_MISSIONTEAM_U reply;
    reply.m_iTeamnumber = 2;
    // The team record's skin, "A" and 5, differs from the "S" and 9 handed to the first
    // constructor, so a value taken from the wrong source would show.
    ZGS_MYTEAM team;
    team.m_iBattleship = 700;
    team.m_strSkinrank = std::u16string(u"A");
    team.m_iShipskin = 5;
    reply.m_arrTeam[0] = team;
    reply.m_arrSpaceship[0] = ZGS_MYSPACESHIP{700, 10, u"B", 9, {}};
    // An owned kind, an empty slot, a kind the table lacks, an id above 0 with kind 0.
    reply.m_arrOperators = {Operator(1, 100), Operator(0, 100), Operator(3, 999), Operator(4, 0)};
    // Part 2003 comes after an empty slot and an unknown kind, and must still land in slot 3 with
    // its row.
    reply.m_arrParts = {Part(2000, 30), Part(0, 30), Part(2002, 77), Part(2003, 30)};
    // A real id is supplied so that the zeros checked at the end show strikers being ignored, not
    // merely absent.
    reply.m_arrStrikers[0].m_iUniqindex = 3000;

    const csTeamloadout lists(reply.m_arrSpaceship, u"S", 9, reply.m_arrSpaceshipequips, reply.m_arrOperators,
                              reply.m_arrOperatorequips, reply.m_arrParts, reply.m_arrStrikers);
    const csTeamloadout whole(reply.m_iTeamnumber, reply.m_arrTeam, reply.m_arrSpaceship,
                              reply.m_arrSpaceshipequips, reply.m_arrOperators, reply.m_arrOperatorequips,
                              reply.m_arrParts, reply.m_arrStrikers);
    EXPECT_EQ(lists.m_strSkinrank, u"S");
    EXPECT_EQ(lists.m_iSkinindex, 9);
    EXPECT_EQ(whole.m_strSkinrank, u"");  // the team record's skin is not taken
    EXPECT_EQ(whole.m_iSkinindex, 0);

    // Rows are compared by pointer, so an empty slot must hold the one shared empty row and not a
    // new blank one.
    const std::shared_ptr<const jsOperatordata> none = csTeamloadout::EmptyOperatordata();
    struct Slot {
        int32_t id;
        std::shared_ptr<const jsOperatordata> row;
    };
    // The second operator has the known kind 100 but id 0, and gets no row: the id decides whether
    // a slot is filled. Ids 3 and 4 stay although their kinds have no row.
    const Slot operators[] = {{1, op}, {0, none}, {3, none}, {4, none}};
    for (const csTeamloadout* t : {&lists, &whole}) {
        SCOPED_TRACE(t == &lists ? "unit lists" : "whole reply");
        EXPECT_EQ(t->m_iSpaceshipid, 700);
        EXPECT_EQ(t->m_Spaceshipdata, ship);
        // The level shows that the ship's record was copied along with its id and row.
        EXPECT_EQ(t->m_Spaceship.m_iLevel, 9);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(t->m_iOperatorids[k], operators[k].id) << k;
            EXPECT_EQ(t->m_Operators[k].m_iUniqindex, operators[k].id) << k;
            EXPECT_EQ(t->m_Operatordatas[k], operators[k].row) << k;
        }
        const int32_t partIds[] = {2000, 0, 2002, 2003};
        const std::shared_ptr<const jsParts> partRows[] = {part, csTeamloadout::EmptyParts(),
                                                           csTeamloadout::EmptyParts(), part};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(t->m_iPartsids[k], partIds[k]) << k;
            // For part 2002 the record is kept even though kind 77 is not in the table; only its
            // row is the empty one.
            EXPECT_EQ(t->m_Parts[k].m_iUniqindex, partIds[k]) << k;
            EXPECT_EQ(t->m_Partsdatas[k], partRows[k]) << k;
        }
        EXPECT_EQ(t->m_iStrikerids[0], 0);  // strikers are the callers' to carry
        EXPECT_EQ(t->m_Strikers[0].m_iUniqindex, 0);
    }
}

TEST_F(csTeamloadoutTest, MissingListsAndRowsLeaveEmptySlots) {
    struct Case {
        const char* name;
        // Held in a vector so that a case can have no ship, one or two; the constructor takes them
        // as a span.
        std::vector<ZGS_MYSPACESHIP> ships;
        int32_t id;
        bool row;
    } cases[] = {
        {"no spaceship", {}, 0, false},
        {"a kind the table lacks", {ZGS_MYSPACESHIP{701, 99, u"C", 1, {}}}, 701, false},
        {"only the first counts",
         {ZGS_MYSPACESHIP{702, 10, u"C", 1, {}}, ZGS_MYSPACESHIP{703, 10, u"C", 1, {}}},
         702,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other lists are empty spans, which must leave default slots and not be read past
        // their end.
        const csTeamloadout t(0, {}, c.ships, {}, {}, {}, {}, {});
        EXPECT_EQ(t.m_iSpaceshipid, c.id);
        // A ship without a row leaves a null pointer, unlike the operator and parts slots below,
        // which fall back to their empty rows. Ship 701 of kind 99 therefore keeps its id but has
        // no row.
        EXPECT_EQ(t.m_Spaceshipdata != nullptr, c.row);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(t.m_iOperatorids[k], 0);
            EXPECT_EQ(t.m_Operatordatas[k], csTeamloadout::EmptyOperatordata());
            EXPECT_EQ(t.m_Partsdatas[k], csTeamloadout::EmptyParts());
        }
    }
}

}  // namespace
