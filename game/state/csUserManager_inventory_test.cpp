// The inventory's dismantling replies through the reply table.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/state/csUserManager.h"

namespace {

// The world is reset on both sides of a test, so the manager and its tables never carry over from
// one test to the next.
class csUserManagerInventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        for (int32_t i = 1; i <= 3; ++i) {
            um->m_hashMyoperatorequips[i].m_iUniqindex = i;
            um->m_hashMyspaceshipquips[i].m_iUniqindex = i;
        }
        um->m_hashMyitems[101] = ZGS_MYITEM{101, 2};
        um->m_lGold = 10;
    }
    void TearDown() override { eng::World::Reset(); }
    template <class F>
    static PacketEntry Entry(ZGSProtocol op, F write) {
        // The writer is local, so its bytes are copied into the entry's own vector before it goes
        // away.
        proto::Writer w(256);
        write(w);
        const proto::Payload p = w.Written();
        return PacketEntry{proto::Op(op), std::vector<uint8_t>(p.begin(), p.end())};
    }
    csUserManager* um = nullptr;
};

TEST_F(csUserManagerInventoryTest, DismantleRepliesAddGoldAndItemsAndRemoveThePieces) {
    using namespace csWRITE_ZGSProtocol;
    ASSERT_TRUE(
        um->ApplyInventoryReply(Entry(ZGSProtocol::ZGS_DROP_OPERATOREQUIPS_SUCC_U, [](proto::Writer& w) {
            // Of the two leading amounts the second, 50, becomes the balance. Piece 99 is not
            // owned, which checks that an unknown number is passed over.
            WRITE_ZGS_DROP_OPERATOREQUIPS_SUCC_U(w, 40, 50, 2, {{101, 3}, {102, 1}}, 3, {1, 3, 99});
        })));
    EXPECT_EQ(um->m_lGold, 50);
    // Item 101 was held twice and gains 3, giving 5; item 102 had no entry and starts at the count
    // received.
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 5);
    EXPECT_EQ(um->m_hashMyitems.at(102).m_iCount, 1);
    // Pieces 1 and 3 go and 99 matches nothing, so piece 2 is left.
    EXPECT_EQ(um->m_hashMyoperatorequips.size(), 1u);
    EXPECT_EQ(um->m_hashMyspaceshipquips.size(), 3u);  // the other table is untouched
    ASSERT_TRUE(
        um->ApplyInventoryReply(Entry(ZGSProtocol::ZGS_DROP_SPACESHIPEQUIPS_SUCC_U, [](proto::Writer& w) {
            // An empty item list with a count of 0 still has to apply the gold and the removal.
            WRITE_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U(w, 0, 60, 0, {}, 1, {2});
        })));
    EXPECT_EQ(um->m_hashMyspaceshipquips.count(2), 0u);
    EXPECT_EQ(um->m_lGold, 60);
}

TEST_F(csUserManagerInventoryTest, AReplyCutShortChangesNothing) {
    PacketEntry cut = Entry(ZGSProtocol::ZGS_DROP_OPERATOREQUIPS_SUCC_U, [](proto::Writer& w) {
        csWRITE_ZGSProtocol::WRITE_ZGS_DROP_OPERATOREQUIPS_SUCC_U(w, 40, 50, 0, {}, 2, {1, 2});
    });
    // Two bytes short, the record no longer decodes. Gold still at 10 and three pieces left show
    // that nothing is applied before decoding has succeeded.
    cut.m_arrPayload.resize(cut.m_arrPayload.size() - 2);
    EXPECT_FALSE(um->ApplyInventoryReply(cut));
    EXPECT_EQ(um->m_lGold, 10);
    EXPECT_EQ(um->m_hashMyoperatorequips.size(), 3u);
}

}  // namespace
