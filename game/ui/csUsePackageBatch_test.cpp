/*
 * Applies one hand-written batch to a user manager twice, under two different requests, and runs
 * the walker on each answer. The checks look at both ends: what the reply table did to the
 * player's state, and what the walker returned and showed. One content reply is spoiled on purpose
 * to prove that the replies around it still count.
 */
#include "game/ui/csUsePackageBatch.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/net/csReplyBatch.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/state/csOutcome.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "testkit/UiTest.h"

namespace {

using namespace csWRITE_ZGSProtocol;

// Runs the writer and copies the payload out, because the bytes in p belong to w, which is gone
// when this returns.
template <class F>
PacketEntry Entry(ZGSProtocol op, F write) {
    proto::Writer w(256);
    write(w);
    const proto::Payload p = w.Written();
    return PacketEntry{proto::Op(op), std::vector<uint8_t>(p.begin(), p.end())};
}

class csUsePackageBatchTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        // Exactly one is owned, so the START reply that spends it removes the entry altogether.
        um->m_hashMyitems[500100] = ZGS_MYITEM{500100, 1};
    }
    // Looks at the canvas's direct children only; each comparison adds 0 or 1.
    int Popups() const {
        int n = 0;
        for (int i = 0; i < canvas->childCount(); ++i)
            n += canvas->GetChild(i)->GetComponent<csItemrecvPopup>() != nullptr;
        return n;
    }
    csUserManager* um = nullptr;
};

TEST_F(csUsePackageBatchTest, MilestoneStartAddsArmourAndAContentReplyThatDoesNotDecodeIsSkipped) {
    // Carries nine of item 101. Had it been applied, the count checked below would not be 2.
    PacketEntry bad = Entry(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U, [](proto::Writer& w) {
        WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 1, {{101, 9}}, 0, {}, 0, {}, 0, {}, 0, {});
    });
    bad.m_arrPayload[0] = 101;  // an item count past its limit
    const std::vector<PacketEntry> batch{
        Entry(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_START_U,
              [](proto::Writer& w) { WRITE_ZGS_USE_PACKAGE_ITEM_START_U(w, 500100, 1, 70, 8, {}, 25); }),
        bad,
        Entry(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U,
              [](proto::Writer& w) {
                  WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 2, {{101, 2}, {1100007, 1}}, 0, {}, 0, {}, 0, {}, 0, {});
              }),
        Entry(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_END_U,
              [](proto::Writer& w) { WRITE_ZGS_USE_PACKAGE_ITEM_END_U(w); }),
    };
    // As the reply table applies a milestone claim's batch, and an item use's.
    const auto answered = [&](ZGSProtocol request) {
        csReplyBatch replies;
        replies.m_iRequest = proto::Op(request);
        replies.m_arrReplies = batch;
        replies.m_bComplete = true;
        return um->Replies().ApplyAnswer(replies, typeid(ZGS_USE_PACKAGE_ITEM_END_U));
    };
    // The argument is evaluated first, so the batch has already been applied to um when the walk
    // starts.
    const csUsePackageResult r =
        csUsePackageBatch::ProcessUsePackageItem(answered(ZGSProtocol::ZGS_RECV_MILESTONESKIN));
    EXPECT_EQ(um->m_iAddarmor, 25);
    EXPECT_EQ(um->m_hashMyitems.count(500100), 0u);  // the last one was used
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 2);
    EXPECT_EQ(r.m_iNewoperatorskin, 1100007);
    EXPECT_FALSE(r.m_bFailed);
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(csUsePackageBatch::ProcessUsePackageItem(answered(ZGSProtocol::ZGS_USE_PACKAGE_ITEM))
                  .m_iNewoperatorskin,
              1100007);
    // Had the second request added its 25 as well, this would read 50.
    EXPECT_EQ(um->m_iAddarmor, 25);  // the item screens add no armour
}

}  // namespace
