// The parts, striker and settings steps that read the request they answer: each applies in its own
// request's batch only, to what was asked.
#include "game/state/csPartsReplies.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsStriker.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"
#include "testkit/TempAppData.h"

namespace {

using P = ZGSProtocol;

// A player holding parts 1, 2 and 3. Unlike a single reply given to the table, the answers here go
// through ApplyAnswer as a whole batch, so the tests can also check how the request ended.
class AskedReplies : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        appData.OpenPrefs();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        for (int32_t id : {1, 2, 3}) um->m_arrMyparts.push_back(ZGS_MYPART{id, 100 + id});
    }
    void TearDown() override { eng::World::Reset(); }
    // The batch answering `request` (asked as `asked`), applied and read for T.
    template <class T, class Q>
    csReplyEnd Answer(P request, const Q& asked, std::vector<PacketEntry> frames) {
        // The request is encoded just to take its payload, which the batch carries beside the
        // opcode. Steps registered for that request read what was asked from these bytes.
        const csReplyBatch batch{proto::Op(request), testkit::Reply(request, asked).m_arrPayload,
                                 std::move(frames), true};
        // T is the record the request waits for. The end is Success when one was read and applied,
        // even if the step found nothing to change.
        return um->Replies().ApplyAnswer(batch, typeid(T)).End();
    }
    // Keeps the order of the inventory, so a part that moves shows up as well as one that is
    // removed.
    std::vector<int32_t> Parts() const {
        std::vector<int32_t> out;
        for (const ZGS_MYPART& p : um->m_arrMyparts) out.push_back(p.m_iUniqindex);
        return out;
    }
    int32_t Lock(int32_t id) const {
        for (const ZGS_MYPART& p : um->m_arrMyparts)
            if (p.m_iUniqindex == id) return p.m_iLock;
        // Differs from both 0 and 1, so a part that is not held can't pass for an unlocked one.
        return -1;
    }
    testkit::TempAppData appData;
    csUserManager* um = nullptr;
};

// With parts 1, 2 and 3 held, asking for {1, 2} and getting {2} back leaves {1, 3}. Asking for {3}
// and getting an empty list back leaves {1, 2}.
TEST_F(AskedReplies, ADismantlingRemovesTheListedPartsElseTheOnesAsked) {
    struct Case {
        const char* name;
        std::vector<int32_t> asked, listed, left;
    } const cases[] = {
        {"listed", {1, 2}, {2}, {1, 3}},
        {"none listed", {3}, {}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case removes part 2, so the inventory is rebuilt before the next one.
        SetUp();
        ZGS_DROP_PARTS ask;
        ask.m_iCount = static_cast<int32_t>(c.asked.size());
        ask.m_iMypartsindex = c.asked;
        ZGS_DROP_PARTS_SUCC_U rec;
        rec.m_lGold = 700;
        rec.m_iRecvmaterial = 4;
        // Follows the list's length, 0 in the second case. The empty list, once decoded, is what
        // sends the step back to the numbers asked for.
        rec.m_iCount = static_cast<int32_t>(c.listed.size());
        rec.m_iMypartsindex = c.listed;
        EXPECT_EQ(Answer<ZGS_DROP_PARTS_SUCC_U>(P::ZGS_DROP_PARTS, ask,
                                                {testkit::Reply(P::ZGS_DROP_PARTS_SUCC_U, rec)}),
                  csReplyEnd::Success);
        EXPECT_EQ(Parts(), c.left);
        EXPECT_EQ(um->MYGOLD(), 700);
    }
}

TEST_F(AskedReplies, ALockAppliesToThePartAskedAndOnlyInItsOwnBatch) {
    ZGS_LOCK_PARTS ask;
    ask.m_iMypartsindex = 2;
    ask.m_iIslock = 1;
    EXPECT_EQ(
        Answer<ZGS_LOCK_PARTS_SUCC_U>(
            P::ZGS_LOCK_PARTS, ask, {testkit::Reply(P::ZGS_LOCK_PARTS_SUCC_U, ZGS_LOCK_PARTS_SUCC_U{2, 1})}),
        csReplyEnd::Success);
    EXPECT_EQ(Lock(2), 1);
    // A part not held has nothing to lock.
    ask.m_iMypartsindex = 9;
    // Still a Success, because the lock reply was read in its own batch. The step finds no part 9
    // and leaves the state alone.
    EXPECT_EQ(
        Answer<ZGS_LOCK_PARTS_SUCC_U>(
            P::ZGS_LOCK_PARTS, ask, {testkit::Reply(P::ZGS_LOCK_PARTS_SUCC_U, ZGS_LOCK_PARTS_SUCC_U{9, 1})}),
        csReplyEnd::Success);
    // Locking part 2 moved it to the end, turning {1, 2, 3} into {1, 3, 2}. The request for part 9
    // added nothing and moved nothing.
    EXPECT_EQ(Parts(), (std::vector<int32_t>{1, 3, 2}));
    // In another request's batch a lock reply is no answer and changes nothing.
    ZGS_REROLL_PARTS reroll;
    reroll.m_iMypartsindex = 1;
    // The lock step is registered for batches that answer a lock request. Here the batch answers a
    // reroll, so the frame is unexpected and the end is Unreadable.
    EXPECT_EQ(Answer<ZGS_REROLL_PARTS_SUCC_U>(
                  P::ZGS_REROLL_PARTS, reroll,
                  {testkit::Reply(P::ZGS_LOCK_PARTS_SUCC_U, ZGS_LOCK_PARTS_SUCC_U{1, 1})}),
              csReplyEnd::Unreadable);
    EXPECT_EQ(Lock(1), 0);
    EXPECT_EQ(Parts(), (std::vector<int32_t>{1, 3, 2}));
}

TEST_F(AskedReplies, TheStrikerAwakenedIsTheOneAsked) {
    // Indexing creates the three strikers: 901 is the one asked for, 902 the one the reply names
    // and 903 the material.
    um->m_hashMystrikers[901].m_iUniqindex = 901;
    um->m_hashMystrikers[902].m_iUniqindex = 902;
    um->m_hashMystrikers[903].m_iUniqindex = 903;
    ZGS_STRIKER_AWAKEN ask;
    ask.m_iMystrikerindex = 901;
    ask.m_iAwakenstep = 1;
    ask.m_iCount = 1;
    ask.m_iAwakenmaterials = {903};
    ZGS_STRIKER_AWAKEN_SUCC_U rec;
    rec.m_iMystrikerindex = 902;  // names another striker
    rec.m_iAwakenstep = 1;
    rec.m_iCount = 1;
    rec.m_iAwakenmaterials = {903};
    EXPECT_EQ(Answer<ZGS_STRIKER_AWAKEN_SUCC_U>(P::ZGS_STRIKER_AWAKEN, ask,
                                                {testkit::Reply(P::ZGS_STRIKER_AWAKEN_SUCC_U, rec)}),
              csReplyEnd::Success);
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_iAwaken, 1);
    EXPECT_EQ(um->m_hashMystrikers.at(902).m_iAwaken, 0);
    // The material is used up, so the striker itself leaves the inventory.
    EXPECT_FALSE(um->m_hashMystrikers.contains(903));
}

TEST_F(AskedReplies, ThePushSwitchesAreTheOnesAskedAndARefusalKeepsThem) {
    // All four switches start off, so values taken from the reply {0, 0, 1, 0} would differ from
    // the requested ones in three places.
    um->m_arrPushsettings = {0, 0, 0, 0};
    ZGS_CHANGE_PUSHSETTING ask;
    ask.m_arrPushsettings = {1, 1, 1, 1};
    EXPECT_EQ(
        Answer<ZGS_CHANGE_PUSHSETTING_SUCC_U>(
            P::ZGS_CHANGE_PUSHSETTING, ask,
            {testkit::Reply(P::ZGS_CHANGE_PUSHSETTING_SUCC_U, ZGS_CHANGE_PUSHSETTING_SUCC_U{{0, 0, 1, 0}})}),
        csReplyEnd::Success);
    EXPECT_EQ(um->m_arrPushsettings, (ZgsPushsettings{1, 1, 1, 1}));
    // Asks for the opposite of what is now held. If the refused request were applied anyway, the
    // switches would read all 0 in the last check.
    ask.m_arrPushsettings = {0, 0, 0, 0};
    EXPECT_EQ(Answer<ZGS_CHANGE_PUSHSETTING_SUCC_U>(
                  P::ZGS_CHANGE_PUSHSETTING, ask,
                  {testkit::Reply(P::ZGS_CHANGE_PUSHSETTING_FAIL_U, ZGS_CHANGE_PUSHSETTING_FAIL_U{3})}),
              csReplyEnd::Refused);
    EXPECT_EQ(um->m_arrPushsettings, (ZgsPushsettings{1, 1, 1, 1}));
}

}  // namespace
