#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"

bool csMainLobby::Battlestart(int32_t mission, int32_t firstmode, int32_t secondmode,
                              const std::array<int32_t, 4>& buffs) {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return false;
    const csTeamloadout& team = um->MYTEAM();
    const char* refusal = nullptr;
    if (team.BATTLESHIPINDEX() < 1)
        refusal = kNoBattleship;
    else if (team.OPERATORINDEXES()[0] < 1)
        refusal = kNoOperator;
    else
        for (const int32_t op : team.OPERATORINDEXES())
            if (op > 0 && um->m_hashMyhealoperators.contains(op)) refusal = kHealingOperator;
    if (refusal != nullptr) {
        csMessagePopup::ShowPopup(refusal, false);
        return false;
    }
    eng::Debug::Log("[Battlestart] missionindex = {}", mission);
    if (csNavigator* nav = csNavigator::CURRENT)
        nav->BattleStart(mission, secondmode, buffs, false, firstmode != 0);
    return true;
}
