// The healing replies applied through the reply table: the beds rebuilt, an unlock, a healing-out
// and an item use, with the beds and records they must not touch.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsOperator.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

// Starts with operator 501 in bed 0 and with bed 1 open but empty. The same bed record stands in
// both tables, as an entry reply would have left it.
class csUserManagerHealingTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_hashMyoperators[501].m_iUniqindex = 501;
        um->m_hashMyoperators[501].m_iMental = 40;
        um->m_hashMyhealtables = {{0, {0, 501, 20260301110000, 1}}, {1, {1, 0, 0, 1}}};
        um->m_hashMyhealoperators = {{501, {0, 501, 20260301110000, 1}}};
    }
    void TearDown() override { eng::World::Reset(); }
    csUserManager* um = nullptr;
};

TEST_F(csUserManagerHealingTest, EntryRebuildsBothBedTablesAndFilesTheHearts) {
    ZGS_ENTER_HEALINGROOM_SUCC_U rec;
    rec.m_iHealslotcount = 2;
    // Bed 0 comes back empty, bed 4 is new and bed 1 is missing. The rebuilt tables must thus hold
    // beds 0 and 4, and operator 502 in place of 501.
    rec.m_arrHealslots = {{0, 0, 0, 1}, {4, 502, 20260301100000, 1}};
    rec.m_arrHeart[0] = {99, 70};  // filed as item 12 whatever it says
    ASSERT_TRUE(um->ApplyOperatorReply(testkit::Reply(ZGSProtocol::ZGS_ENTER_HEALINGROOM_SUCC_U, rec)));
    EXPECT_EQ(um->m_hashMyhealtables.size(), 2u);
    EXPECT_EQ(um->m_hashMyhealtables.count(1), 0u);
    EXPECT_EQ(um->m_hashMyhealtables.at(4).m_lStarttime, 20260301100000);
    EXPECT_EQ(um->m_hashMyhealoperators.size(), 1u);
    EXPECT_EQ(um->m_hashMyhealoperators.at(502).m_iSlotindex, 4);
    EXPECT_EQ(um->m_hashMyitems.at(12).m_iCount, 70);
}

// Bed 1 is known, bed 6 is not and -1 is no bed. The last case still counts as handled, and its
// gold, crystals and quest counts are applied.
TEST_F(csUserManagerHealingTest, UnlockOpensTheBedAndKeepsItsOtherFields) {
    const struct {
        int32_t bed;
        bool filed;
    } cases[] = {{1, true}, {6, true}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bed);
        // Locked again in each round, so that the first case really sees the flag go from 0 to 1.
        um->m_hashMyhealtables[1].m_iSpare = 0;
        ZGS_HEALING_UNLOCKINDEX_SUCC_U rec{c.bed, 1200, 30, {0, 0, 5, 0}};
        ASSERT_TRUE(um->ApplyOperatorReply(testkit::Reply(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX_SUCC_U, rec)));
        EXPECT_EQ(um->MYGOLD(), 1200);
        EXPECT_EQ(um->m_iCrystal, 30);
        EXPECT_EQ(um->m_iNewquestcount[2], 5);
        // For -1 the count must be 0: the method returns before it would create an entry.
        EXPECT_EQ(um->m_hashMyhealtables.count(c.bed), c.filed ? 1u : 0u);
        if (c.filed) {
            EXPECT_EQ(um->m_hashMyhealtables.at(c.bed).m_iSpare, 1);
            EXPECT_EQ(um->m_hashMyhealtables.at(c.bed).m_iSlotindex, c.bed);
        }
    }
    // Bed 0 was named in no case, so its operator must still be there.
    EXPECT_EQ(um->m_hashMyhealtables.at(0).m_iOperatorindex, 501);
}

TEST_F(csUserManagerHealingTest, HealingOutEmptiesTheBedAndTakesHeartsOnlyAsItem12) {
    for (const int32_t item : {12, 13}) {
        SCOPED_TRACE(item);
        // Hearts, bed and operator entry are set anew each round; otherwise the second item would
        // be tested on what the first left behind.
        um->m_hashMyitems = {{12, {12, 5}}};
        um->m_hashMyhealtables[0].m_iOperatorindex = 501;
        um->m_hashMyhealoperators = {{501, um->m_hashMyhealtables[0]}};
        ZGS_HEALING_OUT_OPERATOR_SUCC_U rec;
        rec.m_iOperator = 501;
        rec.m_iHealingindex = 0;
        rec.m_arrOperators[0].m_iUniqindex = 501;
        rec.m_arrOperators[0].m_iMental = 100;
        // With item 12 the stack is set from 5 to 9. With item 13 the entry is ignored, so the 5
        // hearts stay and no stack of 13 appears.
        rec.m_arrHeartitem[0] = {item, 9};
        ASSERT_TRUE(
            um->ApplyOperatorReply(testkit::Reply(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR_SUCC_U, rec)));
        EXPECT_EQ(um->m_hashMyoperators.at(501).m_iMental, 100);
        EXPECT_TRUE(um->m_hashMyhealoperators.empty());
        EXPECT_EQ(um->m_hashMyhealtables.at(0).m_iOperatorindex, 0);
        // Emptying the bed clears the operator but not the start time.
        EXPECT_EQ(um->m_hashMyhealtables.at(0).m_lStarttime, 20260301110000);
        EXPECT_EQ(um->m_hashMyitems.at(12).m_iCount, item == 12 ? 9 : 5);
        EXPECT_EQ(um->m_hashMyitems.count(13), 0u);
    }
}

TEST_F(csUserManagerHealingTest, AReplyThatDoesNotDecodeChangesNothing) {
    PacketEntry cut =
        testkit::Reply(ZGSProtocol::ZGS_ENTER_HEALINGROOM_SUCC_U, ZGS_ENTER_HEALINGROOM_SUCC_U{});
    // Left whole, this blank reply would empty both tables. Cut to two bytes it must be refused
    // before either is cleared, so the sizes stay at 2 and 1.
    cut.m_arrPayload.resize(2);
    EXPECT_FALSE(um->ApplyOperatorReply(cut));
    EXPECT_EQ(um->m_hashMyhealtables.size(), 2u);
    EXPECT_EQ(um->m_hashMyhealoperators.size(), 1u);
}

}  // namespace
