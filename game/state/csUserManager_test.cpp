#include "game/state/csUserManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csStreamingNetwork.h"
#include "game/net/csTeagongji.h"

namespace {

class csUserManagerTest : public ::testing::Test {
protected:
    void SetUp() override { eng::World::Reset(); }
    void TearDown() override { eng::World::Reset(); }
};

TEST_F(csUserManagerTest, WakingCreatesTheClientsAndTheInstance) {
    EXPECT_FALSE(csUserManager::INSTANCE);
    auto* obj = eng::GameObject::Create("usermanager");
    auto* um = obj->AddComponent<csUserManager>();
    EXPECT_EQ(csUserManager::INSTANCE.get(), um);
    ASSERT_NE(um->m_NetworkManager, nullptr);
    ASSERT_TRUE(um->m_ChatNetwork);
    EXPECT_EQ(um->m_ChatNetwork->gameObject(), obj);  // its notifications reach the user manager
    eng::DestroyImmediate(obj);
    EXPECT_FALSE(csUserManager::INSTANCE);
}

// The notice state as the reply thread walks it: ask whether the batch's flag
// differs, flip, and fetch only when the flip switched it on.
TEST_F(csUserManagerTest, NoticeFlagFormsAndFlip) {
    auto* um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    struct Step {
        bool batchFlag;
        bool differs;
        bool onAfterFlip;  // only checked when it differs
    };
    const Step steps[] = {
        {false, false, false}, {true, true, true}, {true, false, true}, {false, true, false}};
    for (const auto& s : steps) {
        EXPECT_EQ(um->ShowTeaGongji(s.batchFlag), s.differs);
        if (s.differs) {
            EXPECT_EQ(um->SetTeaGongji(), s.onAfterFlip);
        }
    }
    EXPECT_TRUE(um->ShowTeaGongji(std::string("배너")));
    std::string text;
    EXPECT_TRUE(um->Teagongji()->TakeNew(text));
    EXPECT_EQ(text, "배너");
    EXPECT_FALSE(um->Teagongji()->TakeNew(text));  // shown once
}

TEST(csTeagongjiTest, SwitchToFetchesOnlyWhenSwitchedOn) {
    csTeagongji t;
    EXPECT_FALSE(t.SwitchTo(false));
    EXPECT_TRUE(t.SwitchTo(true));
    EXPECT_FALSE(t.SwitchTo(true));
    EXPECT_FALSE(t.SwitchTo(false));
    EXPECT_FALSE(t.IsOn());
}

}  // namespace
