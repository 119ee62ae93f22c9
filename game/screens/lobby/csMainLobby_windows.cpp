// The lists the fleet hub opens take the place of its window while they are shown.
#include "engine/core/GameObject.h"
#include "game/screens/lobby/csMainLobby.h"

void csMainLobby::ReshowWindow(int32_t n) {
    if (eng::GameObject* window = LobbyView(n)) window->SetActive(true);
}

void csMainLobby::CloseWindow(int32_t n) {
    if (eng::GameObject* window = LobbyView(n); window != nullptr && window->activeSelf())
        window->SetActive(false);
}
