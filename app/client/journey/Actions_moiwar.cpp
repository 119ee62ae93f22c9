// The moi war's actions: the next stage of the world map's moi-war ladder fought from its start
// screen, its result checked against the stage the server then counts cleared; the debris war,
// which no control of this client starts.
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/results/csBattleresults.h"
#include "game/screens/mission/csStartMoiwarinfo.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csMoiwarstage.h"
#include "game/screens/worldmap/csWorldmap2.h"

namespace {

using journey::Act;

constexpr float kMoiwarSeconds = 200.f;

// The world map on its missions, then its moi-war button.
bool OpenMoiwar(Act& a) {
    auto* map = a.Shown<csWorldmap2>();
    if (!map) return a.Fail("the world map does not open");
    if (map->m_bExploremode) {
        a.Again();
        return a.Tap("Explorebottom/Mission");
    }
    return a.Tap(map->m_btnMoiwar.get());
}

// The ladder's next stage: its fight button.
bool FightNextStage(Act& a) {
    auto* map = a.Shown<csWorldmap2>();
    eng::GameObject* panel = map && map->m_Moiwar ? map->m_Moiwar->gameObject() : nullptr;
    if (!panel || !panel->activeInHierarchy()) return a.Fail("the moi-war ladder does not open");
    std::vector<csMoiwarstage*> stages;
    panel->GetComponentsInChildren<csMoiwarstage>(stages, false);
    for (csMoiwarstage* stage : stages) {
        if (stage->m_State != csMoiwarstage::State::Next) continue;
        a.m_Kept["stage"] = std::to_string(stage->m_iStageindex);
        return a.Tap(stage->gameObject()->FindChild("Fight"));
    }
    return a.Fail("the ladder offers no next stage");
}

// The start screen's team panel: team 1, as the player left another team chosen on the way.
bool ChooseTeam1(Act& a) {
    auto* start = a.Shown<csStartMoiwarinfo>();
    if (!start) return a.Fail("the moi-war start screen does not open");
    return a.Tap(start->gameObject()->FindChild("Teamsetting/Teamcombobox"));
}

bool StartStage(Act& a) {
    auto* start = a.Shown<csStartMoiwarinfo>();
    if (!start) return a.Fail("the moi-war start screen does not open");
    if (std::to_string(start->m_iStageindex) != a.m_Kept["stage"])
        return a.Fail("the start screen is for stage " + std::to_string(start->m_iStageindex));
    return a.Tap(start->gameObject()->FindChild("Startbattle")) &&
           journey::steps::FlyToResult(a, kMoiwarSeconds);
}

std::string ShowsStageCleared(Act& a) {
    eng::GameObject* shown = journey::steps::BattleResult();
    auto* result = shown ? shown->GetComponent<csBattleclear>() : nullptr;
    if (!result) {
        a.Fail("no moi-war result shows");
        return "no result";
    }
    const std::string title = result->m_strTitle ? result->m_strTitle->text() : "";
    if (title != "Mission cleared") a.Fail("the result says '" + title + "'");
    return "stage " + a.m_Kept["stage"] + ", '" + title + "', " +
           a.Same("last stage cleared", Act::Figure(a.m_Kept["stage"]), a.Dev().Number("MYLASTMOIWAR"));
}

// Before the team is saved with the operator that lies in the healing room.
const journey::Actions kMoiwar(
    "moiwar", 38,
    {
        {"moi-war battle",
         "ZGS_MOIWAR_START",
         {[](Act& a) { return a.Tap("Bottommenu/btnWorldmap"); }, OpenMoiwar, FightNextStage, ChooseTeam1,
          [](Act& a) { return a.Tap("Teamsetting/Team1"); }, StartStage},
         ShowsStageCleared,
         {"ZGS_COMPLETE_MOIWAR"}},
        {"debris war",
         "ZGS_DEBRIWAR_START",
         {},
         nullptr,
         {},
         "the result's retry starts it, but the run has no way out: no settings button (the mode "
         "has no background) and after the fleet's fall only the busy overlay stays"},
    });

}  // namespace
