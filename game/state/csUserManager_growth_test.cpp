// The operator growth replies applied to a state: rank-up and level reset.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

ZGS_MYOPERATOR Operator(int32_t uniq, std::u16string rank, int32_t level) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = uniq;
    o.m_iOperatorindex = 3;
    o.m_strRank = std::move(rank);
    o.m_iLevel = level;
    return o;
}

// Two operators at different levels, ten of item 101, and team 0 flying both operators. The second
// operator is there to show changes that reach the wrong record.
class csUserManagerGrowthTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_hashMyoperators[1] = Operator(1, u"B", 30);
        um->m_hashMyoperators[2] = Operator(2, u"A", 40);
        um->m_hashMyitems[101] = {101, 10};
        ZGS_MYTEAM team;
        team.m_iOperators = {1, 2, 0, 0};
        // Built after the operators are filed, so the numbers 1 and 2 have records to be looked
        // up.
        um->m_Myteams[0] = um->ChangeMyteam(team);
    }
    void TearDown() override { eng::World::Reset(); }
    csUserManager* um = nullptr;
};

TEST_F(csUserManagerGrowthTest, RankupFilesTheReturnedOperatorAndReplacesStacks) {
    ZGS_OPERATOR_RANKUP_SUCC_U rec;
    rec.m_iOperator = 1;
    rec.m_arrOperators[0] = Operator(1, u"B+", 31);
    rec.m_lGold = 500;
    rec.m_iItemcount = 2;
    // Item 101 goes from 10 to 4, because a rank-up reply carries the new stack sizes and not
    // amounts to add. Item 102 is not held yet and gets a new entry.
    rec.m_arrItems = {{101, 4}, {102, 7}};
    rec.m_iNewquestcount = {9, 9, 9, 9};
    EXPECT_TRUE(um->ApplyOperatorReply(testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_SUCC_U, rec)));
    EXPECT_EQ(um->m_hashMyoperators.at(1).m_strRank, u"B+");
    // The team holds its own copy of the operator, so this checks the refresh and not just the
    // table.
    EXPECT_EQ(um->m_Myteams[0].m_Operators[0].m_iLevel, 31);
    EXPECT_EQ(um->m_lGold, 500);
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 4);
    EXPECT_EQ(um->m_hashMyitems.at(102).m_iCount, 7);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{}));  // not this reply's to apply
}

TEST_F(csUserManagerGrowthTest, RefundResetsOnlyTheOperatorItNamesAndAddsAllButGoldAnd9) {
    ZGS_REFUND_OPERATOR_SUCC_U rec;
    rec.m_iListcount = 2;
    rec.m_arrListitems = {{101, 5}, {7, 3000}};
    rec.m_iSecondcount = 1;
    rec.m_arrSeconditems = {{9, 2}};
    rec.m_lMygold = 4000;
    rec.m_iCrystal = 12;
    rec.m_iOperator = 1;
    // The table's own entry is passed as the shown operator, so the method overwrites the very
    // record it was given.
    const std::vector<ZGS_MYITEM> received = um->ApplyRefundOperatorSucc(rec, um->m_hashMyoperators.at(1));
    // All three items are returned, though only 101 is added to the stock.
    EXPECT_EQ(received.size(), 3u);
    EXPECT_EQ(received.front().m_iItemindex, 9);  // the second list first
    EXPECT_EQ(um->m_hashMyoperators.at(1).m_strRank, u"C");
    EXPECT_EQ(um->m_hashMyoperators.at(1).m_iLevel, 1);
    EXPECT_EQ(um->m_Myteams[0].m_Operators[0].m_iLevel, 1);
    // 10 held plus 5 refunded: here the counts are added, unlike in the rank-up.
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 15);
    EXPECT_EQ(um->m_hashMyitems.count(7) + um->m_hashMyitems.count(9), 0u);
    // The gold is the reply's total. The 3000 of item 7 is not put on top of it.
    EXPECT_EQ(um->m_lGold, 4000);
    EXPECT_EQ(um->m_iCrystal, 12);

    // A reply naming another operator leaves the shown one alone.
    rec.m_iOperator = 2;
    // The reply names operator 2 while operator 1 is shown. Had the reset been filed under the
    // reply's number, operator 2 would have dropped from 40 to 1. Items, gold and crystals are
    // applied even so.
    um->ApplyRefundOperatorSucc(rec, Operator(1, u"S", 70));
    EXPECT_EQ(um->m_hashMyoperators.at(1).m_iLevel, 1);
    EXPECT_EQ(um->m_hashMyoperators.at(2).m_iLevel, 40);
    // A reply cut short changes nothing.
    EXPECT_FALSE(
        um->ApplyOperatorReply(PacketEntry{proto::Op(ZGSProtocol::ZGS_REFUND_OPERATOR_SUCC_U), {1}}));
    EXPECT_EQ(um->m_iCrystal, 12);
}

}  // namespace
