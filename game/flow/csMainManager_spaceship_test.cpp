// The main-scene controller's way to a spaceship's detail screen over the lobby, and the rank-up
// result as a popup that blocks the back key.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/flow/MainSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/spaceship/SpaceshipTest.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipRankup.h"
#include "game/screens/spaceship/csSpaceshipRankupResult.h"

namespace {

// Runs the controller inside a built main scene and checks what it puts on the canvas. The fixture
// first sets up the ship data of its base class, then builds the scene and gives the hub the
// template of the detail screen. One test asks for a ship while the lobby is still hidden and
// counts frames until the screen appears; the other creates and destroys a popup and asks the
// controller about it before and after.
class GotoSpaceshipSetting : public shiptest::SpaceshipTest {
protected:
    void SetUp() override {
        SpaceshipTest::SetUp();
        // The base fixture's hub is let go before Build makes a scene with its own.
        hub.reset();  // the real hub from here on
        scene.Build();
        scene.lobbyHub->m_pfBattleshipinfo =
            eng::Resources::Load<eng::ObjectTemplate>(csBattleshipinfo::kTemplatePath);
        lobbyScene = scene.lobbyScene;
        lobbyHub = scene.lobbyHub;
        main = scene.main;
    }
    csBattleshipinfo* Shown() const { return scene.Shown<csBattleshipinfo>(); }
    flowtest::MainScene scene;
    eng::GameObject* lobbyScene = nullptr;
    csMainLobby* lobbyHub = nullptr;
    csMainManager* main = nullptr;
};

TEST_F(GotoSpaceshipSetting, OpensTheIconsShipOnceTheLobbyShows) {
    eng::PlayerPrefs::SetInt("4321_ISAUTOMODE", 1);
    main->GotoSpaceshipSetting(um->m_hashMyspaceships.at(kOwned));
    // The key is cleared by the call itself, before a frame has passed or the lobby shows.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("4321_ISAUTOMODE"), 0);
    stepper.Step(5);
    EXPECT_EQ(Shown(), nullptr);
    lobbyScene->SetActive(true);
    stepper.Step(1);
    EXPECT_EQ(Shown(), nullptr);  // one frame after the hub is seen
    ASSERT_TRUE(StepUntil([&] { return Shown() != nullptr; }, 3));
    csBattleshipinfo* view = Shown();
    EXPECT_EQ(view->m_Myspaceship.m_iUniqindex, kOwned);
    EXPECT_EQ(view->m_Myspaceship.m_iLevel, 5);
    EXPECT_TRUE(view->gameObject()->activeInHierarchy());
    EXPECT_FALSE(view->m_btnEquip->activeSelf());
}

TEST_F(GotoSpaceshipSetting, TheRankupResultCountsAsAnOtherPopup) {
    EXPECT_FALSE(main->IsShowOtherpopup());
    eng::GameObject* result = eng::Instantiate(
        eng::Resources::Load<eng::ObjectTemplate>(csSpaceshipRankupResult::kTemplatePath), canvas);
    result->SetActive(true);
    stepper.Step(1);
    EXPECT_TRUE(main->IsShowOtherpopup());
    eng::Destroy(result);
    // Destruction takes effect with the frame, so the popup has to be stepped away before the
    // controller is asked again.
    stepper.Step(1);
    EXPECT_FALSE(main->IsShowOtherpopup());
}

}  // namespace
