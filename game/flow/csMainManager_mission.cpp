/*
 * Brings the player back to the lobby and on to the world map, in mission or explore mode. The
 * entry call clears the repeat keys and starts a coroutine, which switches off the canvas's
 * screens behind a loading overlay, then shows the lobby's first window and sets its mode. The
 * overlay and the UI sound flag change before the wait and are put back after it.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csSoundManager.h"

void csMainManager::GotoMissionmap2(bool ismission) {
    ClearRepeatKeys();
    StartCoroutine(CoGotoMissionmap2(ismission));
}

eng::Task csMainManager::CoGotoMissionmap2(bool ismission) {
    csLoadingManager* loading = csLoadingManager::INSTANCE.get();
    eng::Ref<eng::GameObject> overlay = loading ? loading->ShowLoadingView() : nullptr;
    if (csSoundManager* sound = csSoundManager::INSTANCE.get()) sound->m_bUISound = false;
    eng::GameObject* root = LobbyRoot();
    eng::Ref<eng::GameObject> canvas = root ? root->FindChild("Canvas") : nullptr;
    // Screens may close themselves or open others while they go: repeat until none is left.
    while (canvas) {
        bool open = false;
        for (int i = 0; i < canvas->childCount(); ++i) {
            eng::GameObject* child = canvas->GetChild(i);
            // The overlay has to keep covering the change. Were it or a camera counted as open
            // without being switched off, the loop would never end.
            if (child == overlay.get() || child->name().find("Camera") != std::string::npos) continue;
            if (child->activeSelf()) {
                open = true;
                child->SetActive(false);
            }
        }
        if (!open) break;
        co_await eng::NextFrame();
    }
    if (csSoundManager* sound = csSoundManager::INSTANCE.get()) sound->m_bUISound = true;
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) {
        lobby->ShowLobby();
        lobby->OnClickedBottommenu(0);
        // The map keeps its last tab: the caller's choice sets it.
        if (eng::GameObject* window = lobby->LobbyView(0))
            if (auto* map = window->GetComponent<csWorldmap2>()) {
                if (ismission)
                    map->OnClickecMissionmode();
                else
                    map->OnClickedExplore();
            }
    }
    if (overlay)
        if (csLoadingManager* l = csLoadingManager::INSTANCE.get()) l->HideLoadingView();
}
