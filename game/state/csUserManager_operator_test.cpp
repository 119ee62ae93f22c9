// The operator screens' replies applied to a state: level-up, equipment and the lead operator.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

// The operator index is the same 3 for all, since these tests tell operators apart by unique
// number. The skin is left at its default, which the lead test reads as 0.
ZGS_MYOPERATOR Operator(int32_t uniq, int32_t equip, int32_t level = 1) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = uniq;
    o.m_iOperatorindex = 3;
    o.m_iLevel = level;
    o.m_iEquipuniqindex = equip;
    return o;
}

// A wearer of 0 marks a free piece. The pair must match the operator's side: Operator(1, 11) goes
// with WornPiece(11, 1).
ZGS_MYOPERATOREQUIP WornPiece(int32_t uniq, int32_t wearer) {
    ZGS_MYOPERATOREQUIP e;
    e.m_iUniqindex = uniq;
    e.m_iEquipindex = 1;
    e.m_iOperatoruniqindex = wearer;
    return e;
}

// Gives the operators by number alone, with 0 for an empty slot; ChangeMyteam then supplies the
// copies of their records.
ZGS_MYTEAM Team(std::array<int32_t, 4> operators) {
    ZGS_MYTEAM t;
    t.m_iOperators = operators;
    return t;
}

// Tests with a case table call SetUp again for each case, so it has to work repeatedly: it resets
// the world first and then points um at a new manager.
class csUserManagerOperatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        // Operator 1 wears 11, 2 wears 12, 3 nothing; 13 lies free. Operator 1 stands in two
        // fleet teams and the solo arena team.
        for (const ZGS_MYOPERATOR& o : {Operator(1, 11), Operator(2, 12), Operator(3, 0)})
            um->m_hashMyoperators[o.m_iUniqindex] = o;
        for (const ZGS_MYOPERATOREQUIP& e : {WornPiece(11, 1), WornPiece(12, 2), WornPiece(13, 0)})
            um->m_hashMyoperatorequips[e.m_iUniqindex] = e;
        // Teams are built once the operators are in the map, because the slots receive copies of
        // those records.
        um->m_Myteams[0] = um->ChangeMyteam(Team({1, 2, 0, 0}));
        um->m_Myteams[1] = um->ChangeMyteam(Team({3, 1, 0, 0}));
        um->m_Pvpsoloteam = um->ChangeMyteam(Team({0, 0, 2, 1}));
    }
    void TearDown() override { eng::World::Reset(); }

    // Wears and Wearer read the two ends of one link: after SetUp, Wears(1) is 11 and Wearer(11)
    // is 1.
    int32_t Wears(int32_t op) const { return um->m_hashMyoperators.at(op).m_iEquipuniqindex; }
    int32_t Wearer(int32_t piece) const { return um->m_hashMyoperatorequips.at(piece).m_iOperatoruniqindex; }

    csUserManager* um = nullptr;
};

TEST_F(csUserManagerOperatorTest, EquipRepliesKeepOperatorsPiecesAndEveryTeamInStep) {
    // Each case lists all three operators and all three pieces, so a change to one that should
    // have stayed put shows up as well.
    struct Case {
        const char* name;
        int32_t op, piece;
        std::map<int32_t, int32_t> wears;   // operator -> piece
        std::map<int32_t, int32_t> wearer;  // piece -> operator
    } cases[] = {
        {"take off", 1, 0, {{1, 0}, {2, 12}, {3, 0}}, {{11, 0}, {12, 2}, {13, 0}}},
        {"a free piece", 3, 13, {{1, 11}, {2, 12}, {3, 13}}, {{11, 1}, {12, 2}, {13, 3}}},
        {"another's piece, dropping its own", 1, 12, {{1, 12}, {2, 0}, {3, 0}}, {{11, 0}, {12, 1}, {13, 0}}},
        {"the piece it wears", 2, 12, {{1, 11}, {2, 12}, {3, 0}}, {{11, 1}, {12, 2}, {13, 0}}},
        {"an operator not owned", 50, 13, {{1, 11}, {2, 12}, {3, 0}}, {{11, 1}, {12, 2}, {13, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's links; otherwise "take off" would leave piece 11
        // free for the cases after it.
        SetUp();
        um->ApplyEquipOperatorequipSucc({c.op, c.piece});
        for (const auto& [op, piece] : c.wears) EXPECT_EQ(Wears(op), piece) << "operator " << op;
        for (const auto& [piece, op] : c.wearer) EXPECT_EQ(Wearer(piece), op) << "piece " << piece;
        // Every team copy of an operator agrees with its record.
        for (const csTeamloadout* team : {&um->m_Myteams[0], &um->m_Myteams[1], &um->m_Pvpsoloteam})
            for (size_t k = 0; k < 4; ++k)
                if (const int32_t id = team->m_iOperatorids[k]; id > 0) {
                    // Operator 1 stands in all three teams and operator 2 in two. When 1 takes
                    // piece 12, three copies must show 12 and two must show 0.
                    EXPECT_EQ(team->m_Operators[k].m_iEquipuniqindex, Wears(id)) << "slot of operator " << id;
                }
    }
}

TEST_F(csUserManagerOperatorTest, LevelupFilesTheOperatorShownAndPaysTheWallet) {
    um->m_iNewquestcount = {5, 5, 5, 5};
    um->m_hashMyitems[101] = ZGS_MYITEM{101, 9};
    ZGS_OPERATOR_LEVELUP_SUCC_U rec;
    rec.m_lGold = 1234;
    rec.m_iItemcount = 2;
    // These counts are new totals: item 101 goes from 9 to 4, not to 13, and 102, not held before,
    // gets an entry with 6.
    rec.m_arrItems = {{101, 4}, {102, 6}};
    // Positive entries replace the held 5, even the lower 2, while 0 and -1 leave it alone.
    rec.m_iNewquestcount = {0, 2, -1, 7};
    rec.m_arrOperators[0] = Operator(1, 11, 8);

    const ZGS_MYOPERATOR* filed = um->ApplyOperatorLevelupSucc(rec, 1);
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->m_iLevel, 8);
    EXPECT_EQ(um->m_lGold, 1234);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{5, 2, 5, 7}));
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 4);
    EXPECT_EQ(um->m_hashMyitems.at(102).m_iCount, 6);
    // Operator 1 sits in a different slot of each team, so the refresh has to look for it by
    // number and cannot stop at the first match.
    EXPECT_EQ(um->m_Myteams[0].m_Operators[0].m_iLevel, 8);
    EXPECT_EQ(um->m_Myteams[1].m_Operators[1].m_iLevel, 8);
    EXPECT_EQ(um->m_Pvpsoloteam.m_Operators[3].m_iLevel, 8);

    // An operator gone meanwhile is not filed again; the wallet still takes the reply.
    rec.m_lGold = 99;
    EXPECT_EQ(um->ApplyOperatorLevelupSucc(rec, 77), nullptr);
    EXPECT_FALSE(um->m_hashMyoperators.contains(77));
    EXPECT_EQ(um->m_lGold, 99);
}

TEST_F(csUserManagerOperatorTest, LeadReplySetsTheLeadAndTheSkinOnlyWhenAsked) {
    // `record` tells whether a record should come back. The lead number is stored in all three
    // cases, but the skin of operator 2 may change only in the first.
    struct Case {
        const char* name;
        int32_t lead, skin;
        bool record;
    } cases[] = {{"an owned lead", 2, 5, true}, {"no lead", 0, 5, false}, {"a lead not owned", 40, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Starting from 1 makes the 0 of the "no lead" case visible as a write.
        um->m_iSenioroperatorindex = 1;
        // The reply itself sets the lead alone (the lead picker leaves the skin).
        const ZGS_MYOPERATOR* lead = um->ApplySetSeniorOperatorSucc({c.lead, c.skin});
        EXPECT_EQ(um->m_iSenioroperatorindex, c.lead);
        EXPECT_EQ(lead != nullptr, c.record);
        EXPECT_EQ(um->m_hashMyoperators.at(2).m_iSkin, 0);
        // A screen that chose the skin stores it on an owned lead.
        lead = um->ApplySeniorSkin({c.lead, c.skin});
        EXPECT_EQ(lead != nullptr, c.record);
        EXPECT_EQ(um->m_hashMyoperators.at(2).m_iSkin, c.record ? 5 : 0);
        // Storing the skin must leave the lead as the first call set it.
        EXPECT_EQ(um->m_iSenioroperatorindex, c.lead);
    }
}

TEST_F(csUserManagerOperatorTest, TheReplyTableAppliesTheOperatorKinds) {
    // Going through ApplyOperatorReply also covers the choice of handler by opcode and the reading
    // of the payload; true means the reply was applied.
    EXPECT_TRUE(um->ApplyOperatorReply(
        testkit::Reply(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP_SUCC_U, ZGS_EQUIP_OPERATOREQUIP_SUCC_U{3, 13})));
    EXPECT_EQ(Wears(3), 13);
    EXPECT_TRUE(um->ApplyOperatorReply(
        testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U, ZGS_SET_SENIOR_OPERATOR_SUCC_U{3, 2})));
    EXPECT_EQ(um->m_iSenioroperatorindex, 3);
    // A payload cut short changes nothing.
    EXPECT_FALSE(
        um->ApplyOperatorReply(PacketEntry{proto::Op(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP_SUCC_U), {1, 0}}));
    // Two bytes cannot hold the reply's two numbers, so operator 3 keeps the piece from the first
    // reply.
    EXPECT_EQ(Wears(3), 13);
}

}  // namespace
