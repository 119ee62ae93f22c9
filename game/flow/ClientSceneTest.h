#pragma once
// The main scene exactly as the client builds it, for the tests of an entry: every template the
// client registers (RegisterClientTemplates), the "Main" scene's builder, the real lobby hub, its
// windows and the battle. A test presses the entry where the player finds it and looks for the
// screen that opened.
//
//   class Mail : public flowtest::ClientSceneTest {};
//   TEST_F(Mail, TheLobbysMailButtonOpensTheMailbox) {
//       ASSERT_TRUE(PressLobby("Lobby/Leftmenu/btnMail"));
//       EXPECT_NE(Shown<csMaillistView>(), nullptr);
//   }
//
// The fake game server of the shared screen test answers the screens' requests; the base's popup
// readers look at the lobby's canvas.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csScenes.h"
#include "game/screens/lobby/csMainLobby.h"
#include "testkit/ScreenTest.h"

namespace flowtest {

class ClientSceneTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BeforeMain();
        RegisterClientTemplates();
        // Beside the test's user manager, as the title's managers stay beside the client's.
        ASSERT_TRUE(eng::SceneManager::LoadScene("Main", eng::LoadSceneMode::Additive));
        main = csMainManager::INSTANCE.get();
        lobby = csMainLobby::INSTANCE.get();
        ASSERT_TRUE(main && lobby);
        lobbyCanvas = main->m_objLobbyScene->FindChild("Canvas");
        ingameCanvas = main->m_objIngameScene->FindChild("Canvas");
        ASSERT_TRUE(lobbyCanvas && ingameCanvas);
        canvas = lobbyCanvas;
        // As the scene loader does: on once the lobby has prepared (a round of the battle root
        // shown and hidden again among it).
        ASSERT_TRUE(StepUntil([&] { return lobby->m_bResourceload; }, 30));
    }

    // What the login left in the user state before the main scene loads.
    virtual void BeforeMain() {}

    // The button at the slash path under the lobby's canvas ("Lobby/Rightmenu/btnUnits").
    bool PressLobby(std::string_view path) const { return Press(lobbyCanvas, path); }
    // Lobby window n's object (0 the world map, 2 the fleet hub, 3 the mothership, 4 the inventory).
    eng::GameObject* Window(int32_t n) const { return lobby->LobbyView(n); }
    // A screen of that kind shown on the active scene's canvas, or none.
    template <class T>
    T* Shown() const {
        const eng::GameObject* scene = csNavigator::SCENE();
        const eng::GameObject* on = scene != nullptr ? scene->FindChild("Canvas") : nullptr;
        return on != nullptr ? on->GetComponentInChildren<T>(false) : nullptr;
    }

    csMainManager* main = nullptr;
    csMainLobby* lobby = nullptr;
    eng::GameObject* lobbyCanvas = nullptr;
    eng::GameObject* ingameCanvas = nullptr;
};

}  // namespace flowtest
