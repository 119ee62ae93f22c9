// The way to the mission map from a lobby screen: every lobby screen closes (cameras stay), the
// lobby shows again on its first window, the overlay goes and the interface sounds come back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/flow/ClientSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/parts/csLibraryLogView.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csSoundManager.h"

namespace {

class GotoMissionmap2 : public flowtest::ClientSceneTest {};

TEST_F(GotoMissionmap2, ClosesTheLobbyScreensThenShowsTheLobbyOnTheMap) {
    eng::GameObject* a = eng::GameObject::CreateUI("Shop", lobbyCanvas);
    eng::GameObject* b = eng::GameObject::CreateUI("Mail", lobbyCanvas);
    eng::GameObject* cam = eng::GameObject::CreateUI("UICamera", lobbyCanvas);
    main->GotoMissionmap2(true);
    EXPECT_FALSE(sound->m_bUISound);  // quiet while the screens close
    ASSERT_TRUE(StepUntil([&] { return lobby->m_iBottommenu == 0; }, 10));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_TRUE(sound->m_bUISound);
    // The lobby's own panel and tabs are back, the map over them.
    EXPECT_TRUE(lobby->m_objLobby->activeSelf());
    EXPECT_TRUE(lobbyCanvas->FindChild("Bottommenu")->activeSelf());
    EXPECT_TRUE(Window(0)->activeSelf());
    stepper.Step();
    EXPECT_EQ(Busy(), 0);
    EXPECT_TRUE(PressLobby("Bottommenu/btnInventory"));
}

TEST_F(GotoMissionmap2, TheMapOpensOnItsMissionsOrItsExplorations) {
    Store().m_Services = std::make_shared<jsServiceArray>();
    eng::GameObject* window = Window(0);
    ASSERT_NE(window, nullptr);
    auto* map = window->GetComponent<csWorldmap2>();
    for (bool ismission : {false, true, false}) {
        SCOPED_TRACE(ismission);
        lobby->m_iBottommenu = -1;
        main->GotoMissionmap2(ismission);
        ASSERT_TRUE(StepUntil([&] { return lobby->m_iBottommenu == 0; }, 10));
        EXPECT_TRUE(window->activeSelf());
        EXPECT_EQ(map->m_bExploremode, !ismission);
    }
}

TEST_F(GotoMissionmap2, SendingThePlayerToTheMapSwitchesTheAutoRepeatOff) {
    const int32_t user = csUserManager::INSTANCE->m_iUserindex;
    const csPrefkeys::Key keys[] = {csPrefkeys::ISAUTOMODE, csPrefkeys::ISLOOPPLAY, csPrefkeys::ISSPEEDUP};
    for (bool ismission : {true, false}) {
        SCOPED_TRACE(ismission);
        for (const csPrefkeys::Key& k : keys) eng::PlayerPrefs::SetInt(csPrefkeys::PerUser(user, k), 1);
        main->GotoMissionmap2(ismission);
        for (const csPrefkeys::Key& k : keys)
            EXPECT_EQ(eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(user, k), 1), 0);
        ASSERT_TRUE(StepUntil([&] { return lobby->m_iBottommenu == 0; }, 10));
        lobby->m_iBottommenu = -1;
    }
}

// The story shortcut opens the mothership's library over the lobby, the auto-repeat off first.
TEST_F(GotoMissionmap2, TheStoryShortcutOpensTheMothershipsLibrary) {
    Store().m_Services = std::make_shared<jsServiceArray>();
    const int32_t user = csUserManager::INSTANCE->m_iUserindex;
    eng::PlayerPrefs::SetInt(csPrefkeys::PerUser(user, csPrefkeys::ISLOOPPLAY), 1);
    main->GotoStory();
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(user, csPrefkeys::ISLOOPPLAY), 1), 0);
    EXPECT_EQ(Shown<csLibraryLogView>(), nullptr);  // not before the task's first frame
    ASSERT_TRUE(StepUntil([&] { return Shown<csLibraryLogView>() != nullptr; }, 10));
}

}  // namespace
