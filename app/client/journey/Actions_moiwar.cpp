// The moi war's actions: the next stage of the world map's moi-war ladder fought from its start
// screen, its result checked against the stage the server then counts cleared; the debris war,
// which a moi-war result's retry starts, flown until the fleet falls, its result's gold and the
// passes checked against the server's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/client/csWalk.h"
#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/results/csBattleresults.h"
#include "game/screens/mission/csStartMoiwarinfo.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csMoiwarstage.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/state/csUserManager.h"

namespace {

using journey::Act;

constexpr float kMoiwarSeconds = 200.f;
constexpr float kDebriwarSeconds = 300.f;  // the start, the run until the fleet falls, the end
constexpr int32_t kDebriwarPass = 15;      // the item a debris war's start takes
constexpr int32_t kDebriwarType = 8;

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

// The start let the ladder's next stage be fought: the stage its screen was for is the one after the
// server's last cleared, and its battle came to a result.
std::string ShowsStageStarted(Act& a) {
    const std::optional<int64_t> stage = Act::Figure(a.m_Kept["stage"]);
    const std::optional<int64_t> last = a.DevBefore().Number("MYLASTMOIWAR");
    if (a.DevRead() && (!stage || !last || *stage != *last + 1))
        a.Fail("stage " + a.m_Kept["stage"] + " is not the one after the server's last cleared");
    if (!journey::steps::BattleResult()) a.Fail("the stage's battle came to no result");
    return "stage " + a.m_Kept["stage"] + " fought, " +
           a.Same("last stage cleared before", last ? std::optional<int64_t>(*last) : std::nullopt, last);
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
    const std::optional<int64_t> before = a.DevBefore().Number("MYLASTMOIWAR"),
                                 after = a.Dev().Number("MYLASTMOIWAR");
    if (a.DevRead() && (!before || !after || *after != *before + 1))
        a.Fail("the server's last stage cleared did not move on by one");
    return "stage " + a.m_Kept["stage"] + ", '" + title + "', " +
           a.Same("last stage cleared", Act::Figure(a.m_Kept["stage"]), a.Dev().Number("MYLASTMOIWAR"));
}

// The debris war's result while it shows (the moi war's stays until the new battle is set up).
csBattleclear* DebriwarResult() {
    eng::GameObject* shown = journey::steps::BattleResult();
    auto* result = shown ? shown->GetComponent<csBattleclear>() : nullptr;
    return result && result->m_iBattletype == kDebriwarType ? result : nullptr;
}

// The moi-war result's retry, then the run on its own (the fleet does not steer) until its result.
bool RetryAsDebriwar(Act& a) {
    eng::GameObject* shown = journey::steps::BattleResult();
    auto* result = shown ? shown->GetComponent<csBattleclear>() : nullptr;
    if (!result) return a.Fail("no moi-war result shows");
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        a.m_Kept["gold"] = std::to_string(user->m_lGold);
    if (!a.Tap(result->gameObject()->FindChild("Retry"))) return false;
    a.Until([] { return DebriwarResult() != nullptr && !walk::Busy(); }, kDebriwarSeconds,
            "the debris war's result");
    return true;
}

// The run's start took one pass on the server, and what the client holds after is the server's.
std::string ShowsDebriwarStarted(Act& a) {
    if (!DebriwarResult()) a.Fail("no debris-war result shows");
    int64_t passes = 0;
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        if (const auto it = user->m_hashMyitems.find(kDebriwarPass); it != user->m_hashMyitems.end())
            passes = it->second.m_iCount;
    if (a.DevBefore().ItemCount(kDebriwarPass) - 1 != a.Dev().ItemCount(kDebriwarPass))
        a.Fail("the server did not take one pass");
    return "passes " + std::to_string(a.DevBefore().ItemCount(kDebriwarPass)) + " -> " +
           a.Same("passes", passes, a.Dev().ItemCount(kDebriwarPass));
}

// The run's end: the gold its result draws, from what was shot down, is the gold the server gave.
std::string ShowsDebriwarOver(Act& a) {
    csBattleclear* result = DebriwarResult();
    if (!result) {
        a.Fail("no debris-war result shows");
        return "no result";
    }
    const std::string title = Act::Label(result->gameObject(), "Title");
    if (title != csBattleclear::kDebriwarOver) a.Fail("the result says '" + title + "'");
    const std::optional<int64_t> gold = Act::Figure(Act::Label(result->gameObject(), "Gold"));
    const std::optional<int64_t> before = Act::Figure(a.m_Kept["gold"]);
    const std::optional<int64_t> after = a.Dev().Number("GOLD");
    const std::optional<int64_t> won =
        before && after ? std::optional<int64_t>(*after - *before) : std::optional<int64_t>();
    if (!gold || *gold < 1)
        a.Fail("the run brought no gold (\"" + Act::Label(result->gameObject(), "Gold") + "\")");
    return "'" + title + "', " + a.Same("gold brought", gold, won);
}

// Before the team is saved with the operator that lies in the healing room.
const journey::Actions kMoiwar(
    "moiwar", 38,
    {
        {"moi-war battle",
         "ZGS_MOIWAR_START",
         {[](Act& a) { return a.Tap("Bottommenu/btnWorldmap"); }, OpenMoiwar, FightNextStage, ChooseTeam1,
          [](Act& a) { return a.Tap("Teamsetting/Team1"); }, StartStage},
         ShowsStageStarted,
         {{"moi-war battle's end", "ZGS_COMPLETE_MOIWAR", ShowsStageCleared}}},
        {"debris war",
         "ZGS_DEBRIWAR_START",
         {[](Act& a) { return a.Tap("Bottommenu/btnWorldmap"); }, OpenMoiwar, FightNextStage, ChooseTeam1,
          [](Act& a) { return a.Tap("Teamsetting/Team1"); }, StartStage, RetryAsDebriwar},
         ShowsDebriwarStarted,
         {{"debris war's end", "ZGS_DEBRIWAR_END", ShowsDebriwarOver}}},
    });

}  // namespace
