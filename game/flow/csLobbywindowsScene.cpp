#include "game/flow/csLobbywindowsScene.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csStartMoiwarinfo.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csUIView.h"

namespace {

eng::GameObject* Hidden(const char* path, eng::GameObject* canvas) {
    eng::GameObject* obj = csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(path), canvas);
    if (obj != nullptr) obj->SetActive(false);
    return obj;
}

}  // namespace

void BuildLobbywindows(eng::GameObject* lobby, csMainLobby* lobbyhub) {
    eng::GameObject* canvas = lobby != nullptr ? lobby->FindChild("Canvas") : nullptr;
    if (canvas == nullptr || lobbyhub == nullptr) return;
    eng::GameObject* map = Hidden(csWorldmap2::kTemplatePath, canvas);
    lobbyhub->m_uiLobbyviews[0] = map;
    if (auto* worldmap = map != nullptr ? map->GetComponent<csWorldmap2>() : nullptr)
        if (csMoiwar* moiwar = worldmap->m_Moiwar.get())
            moiwar->m_StartMoiwarinfo = Hidden(csStartMoiwarinfo::kTemplatePath, canvas);
    lobbyhub->m_uiLobbyviews[4] = Hidden(csInventory::kTemplate, canvas);
}
