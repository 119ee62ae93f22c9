// What the fleet team screen and hub open of the operator screens.
#include "engine/core/GameObject.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/parts/csPartslist.h"
#include "game/screens/spaceship/csSpaceshiplist.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerSetting.h"

// Carries calls from the fleet screens to components those screens know only as plain objects, and
// answers whether the lobby has loaded. The Init and News functions look up the component on the
// object they are given, and a null object or a missing component makes the call do nothing. The
// striker screen is instead reached through the hub's own instance.
void csMainManager::InitOperatorSetting(eng::GameObject* screen, const ZGS_MYOPERATOR& record,
                                        int32_t operatorindex, csBattleshipsetting* team) {
    auto* setting = screen != nullptr ? screen->GetComponent<csOperatorSetting>() : nullptr;
    if (setting == nullptr) return;
    // A positive operatorindex wins and record is then ignored; at 0 or below the record is used.
    // Both paths also pass whether a team was given.
    if (operatorindex > 0)
        setting->InitOperatorSetting(operatorindex, team != nullptr, team);
    else
        setting->InitOperatorSetting(record, false, team != nullptr, team);
}

void csMainManager::InitSpaceshiplist(eng::GameObject* list, int32_t reveal) {
    if (auto* grid = list != nullptr ? list->GetComponent<csSpaceshiplist>() : nullptr)
        grid->InitSpaceshiplist(reveal);
}

void csMainManager::InitOperatorlist(eng::GameObject* list, int32_t mode, int32_t arg) {
    // Here arg is only a flag: 0 gives false, any other value true.
    if (auto* operators = list != nullptr ? list->GetComponent<csOperatorlist>() : nullptr)
        operators->InitOperatorlist(mode, arg != 0);
}

void csMainManager::HubPartsNews(eng::GameObject* list, const ZGS_MYPART* record) {
    auto* parts = list != nullptr ? list->GetComponent<csPartslist>() : nullptr;
    if (parts == nullptr) return;
    // With a record only that part is reported as levelled up; null asks for a reload of the list.
    if (record != nullptr)
        parts->PartsLevelup(*record);
    else
        parts->ReloadPartslist();
}

void csMainManager::HubSpaceshipNews(eng::GameObject* list, const ZGS_MYSPACESHIP& record, bool rankup) {
    auto* grid = list != nullptr ? list->GetComponent<csSpaceshiplist>() : nullptr;
    if (grid == nullptr) return;
    if (rankup)
        grid->SpaceshipRankup(record);
    else
        grid->SpaceshipLevelup(record);
}

bool csMainManager::LobbyResourceloaded() const {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    // No lobby counts as loaded, so a caller waiting for true is not held up where none exists.
    return lobby == nullptr || lobby->m_bResourceload;
}

void csMainManager::ShowStrikerSetting(eng::GameObject* opener, const ZGS_MYSTRIKER& record) {
    csBattleManage* hub = csBattleManage::INSTANCE.get();
    csStrikerSetting* setting = hub != nullptr ? hub->m_StrikerSetting.get() : nullptr;
    if (setting == nullptr) return;
    // The opener is stored and the object switched on first, so InitStrikerSetting runs on an
    // active screen that already knows what it covers.
    setting->m_objHideBack = opener;
    setting->gameObject()->SetActive(true);
    setting->InitStrikerSetting(record);
}
