#include "game/flow/csFleethubScene.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/parts/csPartslist.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshiplist.h"
#include "game/screens/spaceship/csTotalStatus.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerTemplates.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPreview.h"
#include "game/ui/csUIView.h"

namespace {

eng::ObjectTemplate* Template(const char* path) { return eng::Resources::Load<eng::ObjectTemplate>(path); }

// A screen beside the hub, hidden until the hub opens it (none without its template).
eng::GameObject* Hidden(const char* path, eng::GameObject* canvas) {
    eng::GameObject* obj = csUIView::PlaceUnder(Template(path), canvas);
    if (obj != nullptr) obj->SetActive(false);
    return obj;
}

}  // namespace

csBattleManage* BuildFleethub(eng::GameObject* lobby, csMainLobby* lobbyhub) {
    // Message popups cover the stage like the detail screens do.
    csMessagePopup::m_fnPausePreview = [] { return csPreview::PauseCovered(); };
    csMessagePopup::m_fnRestartPreview = [] {
        bool paused = true;
        csPreview::RestartCovered(paused);
    };
    eng::GameObject* canvas = lobby != nullptr ? lobby->FindChild("Canvas") : nullptr;
    if (canvas == nullptr || lobbyhub == nullptr) return nullptr;
    eng::GameObject* fleet = Hidden(strikerpaths::kHub, canvas);
    lobbyhub->m_uiLobbyviews[2] = fleet;
    auto* hub = fleet != nullptr ? fleet->GetComponent<csBattleManage>() : nullptr;
    if (hub == nullptr) return nullptr;
    // The team screen beside the hub (the hub's window closes while it is shown).
    if (eng::GameObject* team = Hidden(teamsettingpaths::kBattleshipsetting, canvas))
        hub->m_Battleshipsetting = team->GetComponent<csBattleshipsetting>();
    // Operator list 0 is the hub's; the healing room opens list 1 through the lobby.
    for (size_t i = 0; i < hub->m_Operatorlist.size(); ++i) {
        hub->m_Operatorlist[i] = Hidden(csOperatorlist::kTemplatePath, canvas);
        lobbyhub->m_Operatorlists[i] = hub->m_Operatorlist[i];
    }
    hub->m_Spaceshiplist = Hidden(csSpaceshiplist::kTemplatePath, canvas);
    hub->m_pfPartslist = Template(csPartslist::kTemplatePath);
    // The detail screens of the team panel's icons; the lobby makes the next once one has closed.
    hub->m_SpaceshipView = Hidden(csBattleshipinfo::kTemplatePath, canvas);
    hub->m_OperatorSetting = Hidden(csOperatorSetting::kTemplatePath, canvas);
    if (eng::GameObject* place = fleet->FindChild("Totalstatus"))
        if (eng::GameObject* status = csUIView::PlaceUnder(Template(csTotalStatus::kTemplatePath), place))
            hub->m_Totalstatus = status->GetComponent<csTotalStatus>();
    return hub;
}

void LinkFleethubPreview(csBattleManage* hub, csMainManager* main) {
    // Beside the hub, not under it: the hub starts the stage as it is shown, before the engine shows
    // the hub's children, and a stage under a hidden object could start none of its tasks. The hub
    // stops it when hidden.
    eng::GameObject* place = hub != nullptr ? hub->gameObject()->parent() : nullptr;
    if (place != nullptr && main != nullptr) hub->m_HeroManager = main->CreatePreview(place);
}
