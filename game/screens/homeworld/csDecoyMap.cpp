/*
 * Looks up the map handler on an object or through the current lobby hub, giving null when either
 * is absent.
 */
#include "game/screens/homeworld/csDecoyMap.h"

#include "engine/core/GameObject.h"
#include "game/ui/csLobbyHub.h"

csDecoyMap* csDecoyMap::Of(eng::GameObject* obj) {
    return obj != nullptr ? obj->GetComponent<csDecoyMap>() : nullptr;
}

csDecoyMap* csDecoyMap::Lobby() {
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    return hub != nullptr ? Of(hub->MosungView()) : nullptr;
}
