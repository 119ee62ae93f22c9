/*
 * Finds the active content root of the main scene, trying the in-game root before the lobby root.
 */
#include "game/ui/csNavigator.h"

#include "engine/core/GameObject.h"

eng::GameObject* csNavigator::SCENE() {
    const csNavigator* nav = CURRENT;
    if (nav == nullptr) return nullptr;
    if (eng::GameObject* g = nav->IngameRoot(); g && g->activeInHierarchy()) return g;
    if (eng::GameObject* l = nav->LobbyRoot(); l && l->activeInHierarchy()) return l;
    return nullptr;
}
