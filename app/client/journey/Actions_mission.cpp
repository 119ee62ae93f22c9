// The campaign's actions besides its battles.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/mission/csSweepClear.h"
#include "game/screens/mission/csSweepticketView.h"

namespace {

using journey::Act;

constexpr int32_t kMission = 1001;  // the development player's cleared mission

bool OpenSweep(Act& a) {
    if (!a.Shown<csMissioninfo>()) return a.Fail("the mission's briefing does not open");
    return a.Tap("Sweep");
}

bool Sweep(Act& a) {
    auto* sweep = a.Shown<csSweepticketView>();
    if (!sweep) return a.Fail("the sweep does not open");
    if (sweep->m_strCurcount) a.m_Kept["runs"] = sweep->m_strCurcount->text();
    return a.Tap(sweep->gameObject()->FindChild("Sweep"));
}

std::optional<int64_t> MissionLobbyGold() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby && lobby->m_strGold ? Act::Figure(lobby->m_strGold->text()) : std::nullopt;
}

std::string ShowsSweepClear(Act& a) {
    auto* clear = a.Shown<csSweepClear>();
    if (!clear) {
        a.Fail("no sweep result shows");
        return "no result";
    }
    int rows = 0;
    if (eng::GameObject* list = clear->m_tfItemsparent.get())
        for (int i = 0; i < list->childCount(); ++i) rows += list->GetChild(i)->activeSelf() ? 1 : 0;
    return "sweep result of " + a.m_Kept["runs"] + " runs, " + std::to_string(rows) + " rows, " +
           a.Same("gold", MissionLobbyGold(), a.Dev().Number("GOLD"));
}

const journey::Actions kMissionActions("mission", 40,
                                       {
                                           {"sweep",
                                            "ZGS_SWEEP_MISSION",
                                            {[](Act& a) { return journey::steps::OpenMission(a, kMission); },
                                             OpenSweep, Sweep},
                                            ShowsSweepClear},
                                       });

}  // namespace
