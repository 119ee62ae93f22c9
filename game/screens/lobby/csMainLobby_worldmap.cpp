// The lobby's side of the world map in window 0, reached through the map's own interface.
#include "engine/core/GameObject.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csWorldmapView.h"

namespace {

csWorldmapView* Worldmap(const csMainLobby& lobby) {
    eng::GameObject* window = lobby.LobbyView(0);
    return window != nullptr ? window->GetComponent<csWorldmapView>() : nullptr;
}

}  // namespace

void csMainLobby::OnClickedExploremode() {
    OnClickedBottommenu(0);
    if (csWorldmapView* map = Worldmap(*this)) map->OnClickedExplore();
}

void csMainLobby::SetCurrentChapter(int32_t chapter, int32_t mode, int32_t value, bool flag) {
    if (csWorldmapView* map = Worldmap(*this)) map->SetCurrentChapter(chapter, mode, value, flag);
}
