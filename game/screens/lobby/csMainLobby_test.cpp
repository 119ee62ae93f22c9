// The lobby hub's part in the scene load: ready once the game scene's
// resources are, and the first showing's analytics event once.
#include "game/screens/lobby/csMainLobby.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSceneManager.h"
#include "engine/ui/Text.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"
#include "testkit/ScriptedDevices.h"

namespace {

class LobbyHubTest : public testkit::EngineTest {
protected:
    void TearDown() override {
        csSceneManager::m_fnLobbyready = nullptr;
        EngineTest::TearDown();
    }
    testkit::ScriptedDevices devices;
};

TEST_F(LobbyHubTest, ReadyForTheLoaderOnlyAfterTheResources) {
    EXPECT_FALSE(csSceneManager::m_fnLobbyready);
    auto* res = eng::GameObject::Create("res")->AddComponent<csResourceManager>();
    res->m_bResourceload = false;
    auto* hub = eng::GameObject::Create("hub")->AddComponent<csMainLobby>();
    ASSERT_TRUE(csSceneManager::m_fnLobbyready);
    stepper.Step(3);
    EXPECT_FALSE(hub->m_bResourceload);
    EXPECT_FALSE(csSceneManager::m_fnLobbyready());
    res->m_bResourceload = true;
    stepper.Step(2);
    EXPECT_TRUE(hub->m_bResourceload);
    EXPECT_TRUE(csSceneManager::m_fnLobbyready());
    eng::DestroyImmediate(hub->gameObject());
    EXPECT_FALSE(csSceneManager::m_fnLobbyready);  // the loader never reads a gone lobby
}

TEST_F(LobbyHubTest, FirstShowingIsCountedOnce) {
    auto* obj = eng::GameObject::Create("hub");
    obj->AddComponent<csMainLobby>();
    obj->SetActive(false);
    obj->SetActive(true);
    size_t shown = 0;
    for (const auto& e : devices.Analytics().Events()) shown += e.name == "MAINSCENE";
    EXPECT_EQ(shown, 1u);
}

TEST_F(LobbyHubTest, TheGoldLabelFollowsTheStateWhileTheLobbyLives) {
    auto* um = eng::GameObject::Create("user")->AddComponent<csUserManager>();
    auto* lobbyObj = eng::GameObject::Create("lobby");
    auto* lobby = lobbyObj->AddComponent<csMainLobby>();
    lobby->m_strGold = eng::GameObject::Create("gold", lobbyObj)->AddComponent<eng::Text>();
    um->MYGOLD(1234567);
    EXPECT_EQ(lobby->m_strGold->text(), "1,234,567");
    um->MYGOLD(-3);
    EXPECT_EQ(lobby->m_strGold->text(), "0");
    eng::DestroyImmediate(lobbyObj);
    um->MYGOLD(5);  // no lobby: only the state changes
    EXPECT_EQ(um->m_lGold, 5);
}

}  // namespace
