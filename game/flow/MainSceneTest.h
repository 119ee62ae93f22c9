#pragma once
// A bare main scene for the tests of the controller's own shortcuts (GotoLibrary, GotoOperatorSetting,
// the story and tutorial overlays): the main manager with two roots, each with its canvas, and the
// real lobby hub on an empty lobby root. A test of an entry the player presses uses the scene the
// client builds instead (ClientSceneTest.h).
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"

namespace flowtest {

struct MainScene {
    eng::GameObject* lobbyScene = nullptr;
    eng::GameObject* canvas = nullptr;  // the lobby's
    csMainLobby* lobbyHub = nullptr;
    csMainManager* main = nullptr;

    // The in-game root starts hidden; so does the lobby unless `lobbyshown`.
    void Build(bool lobbyshown = false) {
        eng::GameObject* root = eng::GameObject::Create("MainManager");
        eng::GameObject* ingame = eng::GameObject::CreateUI("IngameScene", root);
        eng::GameObject::CreateUI("Canvas", ingame)->AddComponent<eng::Canvas>();
        ingame->SetActive(false);
        lobbyScene = eng::GameObject::CreateUI("LobbyScene", root);
        canvas = eng::GameObject::CreateUI("Canvas", lobbyScene);
        canvas->AddComponent<eng::Canvas>();
        lobbyScene->SetActive(lobbyshown);
        lobbyHub = lobbyScene->AddComponent<csMainLobby>();
        main = root->AddComponent<csMainManager>();
        main->m_objLobbyScene = lobbyScene;
        main->m_objIngameScene = ingame;
    }
    // The screen of that kind shown on the lobby's canvas, or none.
    template <class T>
    T* Shown() const {
        for (int i = 0; i < canvas->childCount(); ++i)
            if (auto* s = canvas->GetChild(i)->GetComponent<T>()) return s;
        return nullptr;
    }
};

}  // namespace flowtest
