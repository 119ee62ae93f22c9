// The awakening and relationship-completion replies applied to a state through the reply table.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

// The state holds one operator, number 1 at level 5, with 20 of item 300003 and a team that lists
// the operator.
class csUserManagerAwakenTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        ZGS_MYOPERATOR o;
        o.m_iUniqindex = 1;
        o.m_iOperatorindex = 3;
        o.m_strRank = u"C";
        o.m_iLevel = 5;
        um->m_hashMyoperators[1] = o;
        um->m_hashMyitems[300003] = {300003, 20};
        ZGS_MYTEAM team;
        team.m_iOperators = {1, 0, 0, 0};
        // Operator 1 is filed before this call, so the team names an operator that already exists.
        um->m_Myteams[0] = um->ChangeMyteam(team);
    }
    void TearDown() override { eng::World::Reset(); }
    // The stack of 300003 is smaller than the 20 held, which tells setting from adding: 8 is right
    // and 28 would be wrong. Item 330000 is not held before, so it must be created.
    static ZGS_OPERATOR_AWAKEN_SUCC_U Awaken(int32_t op, int32_t step) {
        ZGS_OPERATOR_AWAKEN_SUCC_U rec;
        rec.m_iOperator = op;
        rec.m_iAwakenstep = step;
        rec.m_iItemcount = 2;
        rec.m_arrItems = {{300003, 8}, {330000, 1}};
        rec.m_iNewquestcount = {0, 5, 0, 0};
        return rec;
    }
    csUserManager* um = nullptr;
};

TEST_F(csUserManagerAwakenTest, AwakeningSetsTheStepStacksAndPositiveQuestCounts) {
    // All ones, so that the zeros in the reply's {0, 5, 0, 0} show up if they are wrongly copied;
    // the right result is {1, 5, 1, 1}.
    um->m_iNewquestcount = {1, 1, 1, 1};
    EXPECT_TRUE(
        um->ApplyOperatorReply(testkit::Reply(ZGSProtocol::ZGS_OPERATOR_AWAKEN_SUCC_U, Awaken(1, 2))));
    EXPECT_EQ(um->m_hashMyoperators.at(1).m_iAwaken, 2);
    EXPECT_EQ(um->m_hashMyoperators.at(1).m_iLevel, 5);  // the rest of the record stays
    EXPECT_EQ(um->m_hashMyitems.at(300003).m_iCount, 8);
    EXPECT_EQ(um->m_hashMyitems.at(330000).m_iCount, 1);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{1, 5, 1, 1}));
}

TEST_F(csUserManagerAwakenTest, AwakeningOfAnOperatorNotOwnedFilesNoRecord) {
    // Called directly because the reply table returns only a bool, while the null pointer is what
    // reports an operator that is not held.
    EXPECT_EQ(um->ApplyOperatorAwakenSucc(Awaken(9, 1)), nullptr);
    EXPECT_EQ(um->m_hashMyoperators.count(9), 0u);
    EXPECT_EQ(um->m_hashMyoperators.at(1).m_iAwaken, 0);
}

TEST_F(csUserManagerAwakenTest, CompletionAddsEveryStackAndSaturatesTheBonuses) {
    // One below the limit, so adding 50 must stop at the maximum; the power bonus takes the
    // ordinary path, 10 + 30 = 40.
    um->m_iAddhp = std::numeric_limits<int32_t>::max() - 1;
    um->m_iAddpower = 10;
    ZGS_RELATIONSHIP_COMPLETE_SUCC_U rec;
    rec.m_iItemcount = 2;
    rec.m_arrRewards = {{300003, 5}, {7000, 2}};
    rec.m_iAddhp = 50;
    rec.m_iAddpower = 30;
    EXPECT_TRUE(um->ApplyOperatorReply(testkit::Reply(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE_SUCC_U, rec)));
    // Rewards are added to the stack, 20 + 5, whereas an awakening reply sets it.
    EXPECT_EQ(um->m_hashMyitems.at(300003).m_iCount, 25);
    EXPECT_EQ(um->m_hashMyitems.at(7000).m_iCount, 2);
    EXPECT_EQ(um->m_iAddhp, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(um->m_iAddpower, 40);
}

TEST_F(csUserManagerAwakenTest, CompletedListOfTheScreensGroupIsReplaced) {
    eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();  // the kind reads with the tables
    // The old entry 4 must disappear, since the reply replaces the list. The last field of the
    // record below, 1, selects this list.
    um->m_arrRelationCompleteindexes[1] = {4};
    ZGS_GET_MYRELATIONSHIPS_SUCC_U rec{2, {101, 102}, 1};
    EXPECT_TRUE(um->ApplyOperatorReply(testkit::Reply(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U, rec)));
    EXPECT_EQ(um->m_arrRelationCompleteindexes[1], (std::vector<int32_t>{101, 102}));
}

}  // namespace
