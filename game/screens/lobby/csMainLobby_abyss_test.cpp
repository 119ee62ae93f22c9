// The lobby's abyss button: a new abyss screen from the template the scene hands it, on the scene
// canvas, so the lobby needs no abyss class.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"
#include "testkit/EngineTest.h"
#include "testkit/ScriptedDevices.h"
#include "testkit/StubNavigator.h"

namespace {

// One scenario takes the button through three stages in a fixed order: no template registered, one
// registered but not handed over, and one set on the hub. The canvas child count after each stage
// tells whether a press made a screen, so the canvas must hold nothing else.
class LobbyAbyssTest : public testkit::EngineTest {
protected:
    testkit::ScriptedDevices devices;
    testkit::StubNavigator nav;
};

TEST_F(LobbyAbyssTest, EachPressMakesAScreenOnTheCanvas) {
    eng::GameObject* root = eng::GameObject::CreateUI("LobbyScene");
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas", root);
    nav.lobby = root;
    auto* hub = root->AddComponent<csMainLobby>();
    hub->OnClickedEventabyss();  // no template: nothing
    EXPECT_EQ(canvas->childCount(), 0);
    eng::Resources::RegisterTemplate("Prefabs/UI/AbyssView", [](eng::GameObject* parent) {
        csTreeBuilder b = csTreeBuilder::Root(parent, "AbyssView");
        // Built inactive, so the activeSelf check at the end passes only if the press itself shows
        // the screen.
        b->SetActive(false);
        b.Add<csUIView>();
        return b.obj();
    });
    hub->OnClickedEventabyss();
    hub->OnClickedEventabyss();
    EXPECT_EQ(canvas->childCount(), 0) << "the scene has not handed the lobby the template";
    hub->m_pfEventabyss = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/AbyssView");
    hub->OnClickedEventabyss();
    hub->OnClickedEventabyss();
    // Two presses leave two children: the earlier screen is neither reused nor destroyed. Child 1
    // is the later one, and m_Eventabyss must have moved on to it.
    ASSERT_EQ(canvas->childCount(), 2);
    eng::GameObject* screen = canvas->GetChild(1);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(hub->m_Eventabyss.get(), screen);
    EXPECT_EQ(screen->GetComponent<csUIView>()->m_objHideBack.get(), root);
    eng::DestroyImmediate(root);
}

}  // namespace
