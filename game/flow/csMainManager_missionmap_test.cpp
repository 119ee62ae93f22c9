// The way to the mission map from a lobby screen: every lobby screen closes (cameras stay), the
// lobby shows its first window, the overlay goes and the interface sounds come back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/flow/MainSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/screens/worldmap/csWorldmapTemplates.h"
#include "game/ui/csSoundManager.h"
#include "testkit/ScreenTest.h"

namespace {

class GotoMissionmap2 : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene.Build(true);
    }
    flowtest::MainScene scene;
};

TEST_F(GotoMissionmap2, ClosesTheLobbyScreensThenShowsTheMap) {
    eng::GameObject* a = eng::GameObject::CreateUI("Shop", scene.canvas);
    eng::GameObject* b = eng::GameObject::CreateUI("Mail", scene.canvas);
    eng::GameObject* cam = eng::GameObject::CreateUI("UICamera", scene.canvas);
    scene.lobbyHub->gameObject()->SetActive(true);
    scene.main->GotoMissionmap2(true);
    EXPECT_FALSE(sound->m_bUISound);  // quiet while the screens close
    ASSERT_TRUE(StepUntil([&] { return scene.lobbyHub->m_iBottommenu == 0; }, 10));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_TRUE(sound->m_bUISound);
    stepper.Step();
    EXPECT_EQ(Busy(), 0);
}

TEST_F(GotoMissionmap2, TheMapOpensOnItsMissionsOrItsExplorations) {
    RegisterWorldmapTemplates();
    Store().m_Services = std::make_shared<jsServiceArray>();
    eng::GameObject* window = csUIView::PlaceUnder(
        eng::Resources::Load<eng::ObjectTemplate>(csWorldmap2::kTemplatePath), scene.canvas);
    scene.lobbyHub->m_uiLobbyviews[0] = window;
    auto* map = window->GetComponent<csWorldmap2>();
    for (bool ismission : {false, true, false}) {
        SCOPED_TRACE(ismission);
        scene.lobbyHub->m_iBottommenu = -1;
        scene.main->GotoMissionmap2(ismission);
        ASSERT_TRUE(StepUntil([&] { return scene.lobbyHub->m_iBottommenu == 0; }, 10));
        EXPECT_TRUE(window->activeSelf());
        EXPECT_EQ(map->m_bExploremode, !ismission);
    }
}

}  // namespace
