// Steps more than one table of actions takes.
#include <vector>

#include "app/client/csWalk.h"
#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/ui/csOperatoricon.h"

namespace journey::steps {

bool OpenMission(Act& a, int32_t mission) {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* map = lobby ? lobby->LobbyView(0) : nullptr;
    if (!map) return a.Fail("no world map");
    a.Again();
    if (!map->activeInHierarchy()) {
        if (lobby->m_btnBottommenus.empty()) return a.Fail("no world map tab");
        return a.Tap(lobby->m_btnBottommenus.front().get());
    }
    std::vector<csMissionitem2*> items;
    map->GetComponentsInChildren<csMissionitem2>(items, false);
    for (csMissionitem2* item : items)
        if (item->m_iMissionindex == mission) {
            a.TakeAgain();
            return a.Tap(item->gameObject()->FindChild("Mission"));
        }
    // The map left on its exploration tab: back to its missions.
    if (eng::GameObject* missions = map->FindChild("Explorebottom/Mission");
        missions && missions->activeInHierarchy())
        return a.Tap(missions);
    a.TakeAgain();
    return a.Fail("mission " + std::to_string(mission) + " is not on the world map");
}

eng::GameObject* BattleResult() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return nullptr;
    for (eng::GameObject* g :
         {gm->m_objBattleclear.get(), gm->m_objDecoyclear.get(), gm->m_objAbyssclear.get(),
          gm->m_uiPvpsoloClear.get(), gm->m_objInvasionclear.get(), gm->m_objBattlefail.get()})
        if (g && g->activeInHierarchy()) return g;
    return nullptr;
}

bool FlyToResult(Act& a, float seconds) {
    a.Until(
        [autopilot = false]() mutable {
            csGameManager* gm = csGameManager::INSTANCE.get();
            csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr;
            if (!autopilot && mode && mode->m_iBattlekey != 0) autopilot = walk::SetAutopilot(*gm);
            return BattleResult() != nullptr && !walk::Busy();
        },
        seconds, "the battle's result");
    return true;
}

eng::GameObject* OperatorIconUnder(eng::Component* root, int32_t uniq) {
    if (!root) return nullptr;
    std::vector<csOperatoricon*> icons;
    root->gameObject()->GetComponentsInChildren<csOperatoricon>(icons, false);
    for (csOperatoricon* icon : icons)
        if (icon->m_Myoperatordata.m_iUniqindex == uniq) return icon->gameObject();
    return nullptr;
}

bool OpenOperator(Act& a, int32_t uniq) {
    a.Again();
    if (auto* setting = a.Shown<csOperatorSetting>(); setting && setting->m_lpOperator.m_iUniqindex == uniq) {
        a.TakeAgain();
        return true;
    }
    if (eng::GameObject* icon = OperatorIconUnder(a.Shown<csOperatorlist>(), uniq)) return a.Tap(icon);
    if (auto* manage = a.Shown<csBattleManage>()) {
        if (eng::GameObject* icon = OperatorIconUnder(manage, uniq)) return a.Tap(icon);
        if (eng::GameObject* list = manage->m_objOperatorlistbutton.get(); list && !a.Shown<csOperatorlist>())
            return a.Tap(list);
        a.TakeAgain();
        return a.Fail("the fleet hub shows no icon of operator " + std::to_string(uniq));
    }
    if (a.Tap("Bottommenu/btnFleet")) return true;
    a.TakeAgain();
    return a.Fail("no fleet hub tab");
}

}  // namespace journey::steps
