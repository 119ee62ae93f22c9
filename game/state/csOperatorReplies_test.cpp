// The operator and feeding screens' replies through the reply table, read against the request
// they answer: where the returned unit is filed, what a side reply of the batch changes.
#include "game/state/csOperatorReplies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsStriker.h"
#include "game/state/csFeedingReplies.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

using P = ZGSProtocol;

// Operator index and rank are the same for every record, so two records differ just in the number,
// level and mental that the checks read.
ZGS_MYOPERATOR OperatorRecord(int32_t uniq, int32_t level, int32_t mental) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = uniq;
    o.m_iOperatorindex = 3;
    o.m_strRank = u"C";
    o.m_iLevel = level;
    o.m_iMental = mental;
    return o;
}

// A player who owns operator 7 (level 1, mental 40) and five of item 600001. The expected values
// below are measured against these numbers, so changing one here shifts the checks.
class OperatorReplies : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the user manager is created because the table test calls SetUp
        // again by hand. Without it a second manager would be created in a world that still holds
        // the first.
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_hashMyoperators[7] = OperatorRecord(7, 1, 40);
        um->m_hashMyitems[600001] = ZGS_MYITEM{600001, 5};
    }
    void TearDown() override { eng::World::Reset(); }
    // The reply applied as the answer to `asked`.
    bool Answer(const PacketEntry& asked, const PacketEntry& reply) {
        // The request travels as opcode and raw payload, so a step that needs it decodes it
        // itself, just as it decodes the reply. The bytes belong to `asked`, which outlives the
        // call to Apply.
        csReplyContext context;
        context.askedop = asked.m_iOpcode;
        context.asked = proto::Payload(asked.m_arrPayload.data(), asked.m_arrPayload.size());
        // One reply goes straight to the table with no reply group held back. The returned bool is
        // what the tests assert before they look at the state.
        return um->Replies().Apply(reply, csReplyGroup::All, context);
    }
    csUserManager* um = nullptr;
};

// Runs different request and reply pairs through the same table. The records carry numbers or
// values that would show up in the wrong place if a step went by the reply where it should go by
// the request.
TEST_F(OperatorReplies, EachStepFilesWhatItsRequestNamed) {
    struct Case {
        const char* name;
        PacketEntry asked;
        PacketEntry reply;
        std::function<void(const csUserManager&)> check;
    };
    ZGS_USE_OPERATOR_ITEM use;
    use.m_iOperator = 7;
    ZGS_USE_OPERATOR_ITEM_SUCC_U used;
    used.m_arrOperators[0] = OperatorRecord(9, 1, 90);  // numbered otherwise: filed under 7
    used.m_iItemcount = 2;
    // 600001 is held, so its count goes from 5 to 4. 600002 is not held, so the 3 given for it
    // must not create a stack.
    used.m_arrUseitems = {{600001, 4}, {600002, 3}};
    ZGS_HEALING_OUT_OPERATOR_SUCC_U out;
    out.m_iOperator = 7;
    // Mental 55 differs from the 40 held at the start, so filing this record by mistake would show
    // in the check.
    out.m_arrOperators[0] = OperatorRecord(7, 1, 55);
    ZGS_OPERATOR_LEVELUP levelup;
    levelup.m_iOperator = 7;
    ZGS_OPERATOR_LEVELUP_SUCC_U levelled;
    // Numbered 9 again while the request names 7. Level 4 has to appear on operator 7, which
    // starts at level 1.
    levelled.m_arrOperators[0] = OperatorRecord(9, 4, 40);
    levelled.m_lGold = 123;
    ZGS_BUY_OPERATOR buy;
    ZGS_BUY_OPERATOR_SUCC_U nameless;
    // Just the price is filled in and the operator entry stays as constructed. Stack 300003 is not
    // held beforehand, so the step has to create it with count 2, unlike the item use above.
    nameless.m_arrCostitem[0] = ZGS_MYITEM{300003, 2};
    ZGS_EXCHANGE_PUBLICESSENCE exchange;
    ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U exchanged;
    // 600001 is held at 5 and must end at 1; adding would give 6. 320000 is new to the player and
    // is created with 8.
    exchanged.m_arrItems = {ZGS_MYITEM{600001, 1}, ZGS_MYITEM{320000, 8}};
    const Case cases[] = {
        {"an item use files the operator asked for; only held stacks change",
         testkit::Reply(P::ZGS_USE_OPERATOR_ITEM, use), testkit::Reply(P::ZGS_USE_OPERATOR_ITEM_SUCC_U, used),
         [](const csUserManager& s) {
             EXPECT_EQ(s.m_hashMyoperators.at(7).m_iMental, 90);
             EXPECT_EQ(s.m_hashMyoperators.count(9), 0u);
             EXPECT_EQ(s.m_hashMyitems.at(600001).m_iCount, 4);
             EXPECT_EQ(s.m_hashMyitems.count(600002), 0u);
         }},
        {"the use's healing-out empties the bed and leaves the record to the use",
         testkit::Reply(P::ZGS_USE_OPERATOR_ITEM, use),
         testkit::Reply(P::ZGS_HEALING_OUT_OPERATOR_SUCC_U, out),
         [](const csUserManager& s) {
             EXPECT_EQ(s.m_hashMyoperators.at(7).m_iMental, 40);
             EXPECT_EQ(s.m_hashMyhealoperators.count(7), 0u);
         }},
        {"a level-up files the operator asked for", testkit::Reply(P::ZGS_OPERATOR_LEVELUP, levelup),
         testkit::Reply(P::ZGS_OPERATOR_LEVELUP_SUCC_U, levelled),
         [](const csUserManager& s) {
             EXPECT_EQ(s.m_hashMyoperators.at(7).m_iLevel, 4);
             EXPECT_EQ(s.m_lGold, 123);
         }},
        {"a recruit without a number is not filed; its price is", testkit::Reply(P::ZGS_BUY_OPERATOR, buy),
         testkit::Reply(P::ZGS_BUY_OPERATOR_SUCC_U, nameless),
         [](const csUserManager& s) {
             EXPECT_EQ(s.m_hashMyoperators.count(0), 0u);
             EXPECT_EQ(s.m_hashMyitems.at(300003).m_iCount, 2);
         }},
        {"an exchange's stacks replace the counts outright",
         testkit::Reply(P::ZGS_EXCHANGE_PUBLICESSENCE, exchange),
         testkit::Reply(P::ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U, exchanged),
         [](const csUserManager& s) {
             EXPECT_EQ(s.m_hashMyitems.at(600001).m_iCount, 1);
             EXPECT_EQ(s.m_hashMyitems.at(320000).m_iCount, 8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once before the body. Running it again gives the
        // case a fresh player, so counts and records changed by the previous case don't leak in.
        SetUp();
        // Operator 7 starts in a healing bed. Without this entry the check that the healing-out
        // empties the bed would pass even if the step did nothing.
        um->m_hashMyhealoperators[7] = ZGS_MYHEALSLOT{0, 7, 0, 1};
        // A failed assert leaves the whole test, so the cases after it don't run.
        ASSERT_TRUE(Answer(c.asked, c.reply));
        c.check(*um);
    }
}

TEST_F(OperatorReplies, TakingAPieceOffLeavesNoPieceWornByTheOperator) {
    ZGS_MYOPERATOREQUIP piece;
    piece.m_iUniqindex = 31;
    // The link between operator and piece is kept on the piece too, so the step has to search the
    // pieces for operator 7 and can't rely on the operator's record.
    piece.m_iOperatoruniqindex = 7;  // worn, though the operator's record names no piece
    um->m_hashMyoperatorequips[31] = piece;
    // Naming the operator and no piece is what makes this a request to take off. The reply below
    // is shaped the same way.
    ZGS_EQUIP_OPERATOREQUIP off;
    off.m_iOperator = 7;
    ZGS_EQUIP_OPERATOREQUIP_SUCC_U done;
    done.m_iOperator = 7;
    ASSERT_TRUE(Answer(testkit::Reply(P::ZGS_EQUIP_OPERATOREQUIP, off),
                       testkit::Reply(P::ZGS_EQUIP_OPERATOREQUIP_SUCC_U, done)));
    // The piece stays in the inventory and just its wearer goes from 7 to 0.
    EXPECT_EQ(um->m_hashMyoperatorequips.at(31).m_iOperatoruniqindex, 0);
}

TEST_F(OperatorReplies, AFedStrikerIsFiledUnderTheOneAsked) {
    ZGS_MYSTRIKER fed;
    fed.m_iUniqindex = 5;
    fed.m_iLevel = 1;
    um->m_hashMystrikers[5] = fed;
    ZGS_EXPUP_MYSTRIKER asked;
    asked.m_iMystrikerindex = 5;
    ZGS_EXPUP_MYSTRIKER_SUCC_U rec;
    rec.m_arrList[0] = fed;
    rec.m_arrList[0].m_iUniqindex = 0;  // the reply's own number is not trusted
    rec.m_arrList[0].m_iLevel = 3;
    ASSERT_TRUE(Answer(testkit::Reply(P::ZGS_EXPUP_MYSTRIKER, asked),
                       testkit::Reply(P::ZGS_EXPUP_MYSTRIKER_SUCC_U, rec)));
    // Had the record been filed under its own number 0, striker 5 would still be at level 1.
    EXPECT_EQ(um->m_hashMystrikers.at(5).m_iLevel, 3);
}

TEST_F(OperatorReplies, AClaimCountsTheRelationshipAskedInItsTrack) {
    struct Case {
        int32_t index, track;
        // What both tracks hold after the claim, not what the claim adds. The state is not rebuilt
        // between cases, so their order matters.
        std::array<std::vector<int32_t>, 2> completed;
    };
    // The same reply answers all four claims and names no relationship or track, so those can come
    // from the request alone.
    ZGS_RELATIONSHIP_COMPLETE_SUCC_U done;
    done.m_iItemcount = 1;
    done.m_arrRewards = {{600001, 1}};
    // Claimed in order: a new one, the same again (counted once), the other track, a track
    // that is none (its rewards only).
    const Case cases[] = {
        {101, 0, {{{101}, {}}}}, {101, 0, {{{101}, {}}}}, {7, 1, {{{101}, {7}}}}, {8, 2, {{{101}, {7}}}}};
    // Starts at the five the fixture holds. The pre-increment below expects 6, 7, 8 and 9, so the
    // reward is added even for the repeated claim and for track 2, which changes neither list.
    int32_t items = 5;
    for (const Case& c : cases) {
        ZGS_RELATIONSHIP_COMPLETE asked;
        asked.m_iIndex = c.index;
        asked.m_iRewardtype = c.track;
        ASSERT_TRUE(Answer(testkit::Reply(P::ZGS_RELATIONSHIP_COMPLETE, asked),
                           testkit::Reply(P::ZGS_RELATIONSHIP_COMPLETE_SUCC_U, done)));
        EXPECT_EQ(um->m_arrRelationCompleteindexes, c.completed) << c.index << " " << c.track;
        EXPECT_EQ(um->m_hashMyitems.at(600001).m_iCount, ++items);
    }
}

}  // namespace
