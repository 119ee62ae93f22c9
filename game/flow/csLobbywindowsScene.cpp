#include "game/flow/csLobbywindowsScene.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csStartMoiwarinfo.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"

namespace {

eng::GameObject* Hidden(const char* path, eng::GameObject* canvas) {
    eng::GameObject* obj = csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(path), canvas);
    if (obj != nullptr) obj->SetActive(false);
    return obj;
}

// The bottom-menu tabs by window (0 the world map, 2 the fleet hub, 3 the mothership, 4 the
// inventory).
constexpr const char* kTabnames[] = {"btnWorldmap",  "Bottommenu1", "btnFleet",   "btnMothership",
                                     "btnInventory", "Bottommenu5", "Bottommenu6"};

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

void BuildLobbypanel(eng::GameObject* lobby, csMainLobby* lobbyhub) {
    eng::GameObject* canvas = lobby != nullptr ? lobby->FindChild("Canvas") : nullptr;
    if (canvas == nullptr || lobbyhub == nullptr) return;
    csTreeBuilder panel(eng::GameObject::CreateUI("Lobby", canvas), lobbyhub);
    lobbyhub->m_objLobby = panel.obj();
    panel.Button("btnUnits", &csMainLobby::OnClickedUnits);
    // The bottom menu: one tab a window, its "On" child lit while its window is open.
    csTreeBuilder menu = panel.Node("Bottommenu");
    lobbyhub->m_btnBottommenus.clear();
    for (int32_t tab = 0; tab < csMainLobby::kLobbyviews; ++tab) {
        eng::Button* button = menu.Button(kTabnames[tab], &csMainLobby::OnClickedBottommenu, tab);
        csTreeBuilder(button->gameObject()).Node("On")->SetActive(false);
        lobbyhub->m_btnBottommenus.emplace_back(button->gameObject());
    }
}
