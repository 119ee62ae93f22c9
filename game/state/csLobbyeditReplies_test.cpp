// The lobby arrangement editor's replies through the reply table: a set saved, picked for the
// lobby and removed, each changing the saved sets and the one in use.
#include "game/state/csLobbyeditReplies.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

using P = ZGSProtocol;

// A set whose slot `filled` holds operator 500 + number (-1: none filled).
NetLobbyeditset Set(int32_t number, int32_t delegate, int32_t filled) {
    NetLobbyeditset set{number, delegate, {}};
    if (filled >= 0) set.m_arrEditdatas[static_cast<size_t>(filled)].m_iMyoperator = 500 + number;
    return set;
}

std::set<int32_t> Numbers(const csUserManager& um) {
    std::set<int32_t> out;
    for (const auto& [number, set] : um.m_hashMylobbyeditors) out.insert(number);
    return out;
}

class LobbyeditReplies : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    }
    void TearDown() override { eng::World::Reset(); }
    // The player holds sets 4 and 9, uses 9 and has picked `picked`.
    void Hold(int32_t picked) {
        um->m_hashMylobbyeditors = {{4, Set(4, 0, 0)}, {9, Set(9, 1, 1)}};
        um->m_lpLobbyeditset = um->m_hashMylobbyeditors[9];
        um->m_iSelectededitorindex = picked;
    }
    csUserManager* um = nullptr;
};

// The three answers, each for one set number.
PacketEntry Saved(int32_t number, int32_t filled) {
    return testkit::Reply(
        P::ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U,
        ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U{number, 0, Set(number, 0, filled).m_arrEditdatas});
}
PacketEntry Picked(int32_t number) {
    return testkit::Reply(P::ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U,
                          ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U{number});
}
PacketEntry Removed(int32_t number) {
    return testkit::Reply(P::ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U,
                          ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U{number});
}

TEST_F(LobbyeditReplies, EachReplyChangesTheSavedSetsAndTheOneInUse) {
    struct Case {
        const char* name;
        bool held;  // sets 4 and 9 saved, 9 in use; else nothing saved
        int32_t picked;
        PacketEntry reply;
        std::set<int32_t> saved;
        int32_t inuse, pickedafter;
        int32_t inusedelegate = -1;  // -1: not checked
    } const cases[] = {
        // Saved with delegate 0 while only slot 2 holds an operator: the delegate becomes 2.
        {"the set in use saved again, its delegate mended", true, 9, Saved(9, 2), {4, 9}, 9, 9, 2},
        {"a new set saved beside the one in use", true, 9, Saved(12, 0), {4, 9, 12}, 9, 9},
        {"the first set saved becomes the one in use", false, 0, Saved(12, 0), {12}, 12, 0},
        {"another set picked", true, 9, Picked(4), {4, 9}, 4, 4},
        {"the picked set removed: back to random", true, 4, Removed(4), {9}, 9, 0},
        {"the set in use removed: the other one is used", true, 0, Removed(9), {4}, 4, 0},
        // Picked 4 names a set that stays; the one in use is gone all the same, so back to random.
        {"the set in use removed while another is picked", true, 4, Removed(9), {4}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_hashMylobbyeditors.clear();
        um->m_lpLobbyeditset = {};
        um->m_iSelectededitorindex = 0;
        if (c.held) Hold(c.picked);
        ASSERT_TRUE(um->Replies().Apply(c.reply));
        EXPECT_EQ(Numbers(*um), c.saved);
        EXPECT_EQ(um->m_lpLobbyeditset.m_iUniqindex, c.inuse);
        EXPECT_EQ(um->m_iSelectededitorindex, c.pickedafter);
        if (c.inusedelegate >= 0) {
            EXPECT_EQ(um->m_lpLobbyeditset.m_iDelegateslot, c.inusedelegate);
        }
    }
}

TEST_F(LobbyeditReplies, TheLastSetRemovedLeavesNoneInUse) {
    um->m_hashMylobbyeditors = {{9, Set(9, 1, 1)}};
    um->m_lpLobbyeditset = um->m_hashMylobbyeditors[9];
    ASSERT_TRUE(um->Replies().Apply(Removed(9)));
    EXPECT_TRUE(um->m_hashMylobbyeditors.empty());
    EXPECT_EQ(um->m_lpLobbyeditset.m_iUniqindex, 0);
    EXPECT_EQ(um->m_lpLobbyeditset.m_arrEditdatas[1].m_iMyoperator, 0);
    EXPECT_EQ(um->m_iSelectededitorindex, 0);
}

TEST_F(LobbyeditReplies, RandomPickUsesOneOfTheSavedSets) {
    Hold(9);
    ASSERT_TRUE(um->Replies().Apply(Picked(0)));
    EXPECT_EQ(um->m_iSelectededitorindex, 0);
    EXPECT_TRUE(um->m_lpLobbyeditset.m_iUniqindex == 4 || um->m_lpLobbyeditset.m_iUniqindex == 9);
}

TEST_F(LobbyeditReplies, ACutShortReplyChangesNothing) {
    Hold(9);
    PacketEntry cut =
        testkit::Reply(P::ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U,
                       ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U{12, 0, Set(12, 0, 0).m_arrEditdatas});
    cut.m_arrPayload.resize(6);
    EXPECT_FALSE(um->Replies().Apply(cut));
    EXPECT_EQ(Numbers(*um), (std::set<int32_t>{4, 9}));
    EXPECT_EQ(um->m_lpLobbyeditset.m_iUniqindex, 9);
}

}  // namespace
