// The campaign's actions besides its battles.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/results/csBattleresults.h"
#include "game/battle/results/csRewardAd.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/mission/csPaidmissionView.h"
#include "game/screens/mission/csPaidmissionitem.h"
#include "game/screens/mission/csSweepClear.h"
#include "game/screens/mission/csSweepticketView.h"
#include "game/ui/csItemrecvPopup.h"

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

std::vector<csPaidmissionitem*> PaidRows(Act& a) {
    std::vector<csPaidmissionitem*> rows;
    if (auto* view = a.Shown<csPaidmissionView>(); view && view->m_tfPaidmissionparent)
        view->m_tfPaidmissionparent->GetComponentsInChildren(rows, false);
    return rows;
}

bool PaidLit(eng::GameObject* button, const char* face) {
    eng::GameObject* f = button ? button->FindChild(face) : nullptr;
    return f && f->activeInHierarchy();
}

// The first reward of the chapter shown that is finished and not taken.
bool ClaimPaidReward(Act& a) {
    if (!a.Shown<csPaidmissionView>()) return a.Fail("the paid missions do not open");
    for (csPaidmissionitem* row : PaidRows(a)) {
        if (!PaidLit(row->m_btnReward.get(), "Complete") ||
            (row->m_objRecvedback && row->m_objRecvedback->activeSelf()))
            continue;
        a.m_Kept["paid"] = std::to_string(row->m_iPaidindex);
        return a.Tap(row->m_btnReward.get());
    }
    return a.Fail("no paid mission reward is ready");
}

std::string ShowsPaidRewardTaken(Act& a) {
    const std::string paid = a.m_Kept["paid"];
    bool marked = false;
    for (csPaidmissionitem* row : PaidRows(a))
        if (std::to_string(row->m_iPaidindex) == paid)
            marked = row->m_objRecvedback && row->m_objRecvedback->activeInHierarchy();
    if (!marked) a.Fail("paid mission reward " + paid + " shows no received mark");
    bool taken = false;
    for (int n = 0; a.DevRead(); ++n) {
        const auto index = a.Dev().Number("PAIDMISSIONS.INDEXES[" + std::to_string(n) + "]");
        if (!index) break;
        taken = taken || std::to_string(*index) == paid;
    }
    if (a.DevRead() && !taken) a.Fail("the server did not mark paid mission reward " + paid + " taken");
    return "paid mission reward " + paid + (marked ? " marked received" : " not marked") +
           (a.DevRead() && taken ? " (server: taken)" : "");
}

constexpr float kMissionBattleSeconds = 200.f;
constexpr int32_t kClearItem = 16;  // what the mission's clear and its advert reward give

// The briefing's start, then its start screen's bar once it shows: the battle, to its result.
bool StartMission(Act& a) {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    auto* info = lobby ? dynamic_cast<csMissioninfo*>(lobby->m_StartMissioninfo.get()) : nullptr;
    if (!info || !info->gameObject()->activeInHierarchy())
        return a.Fail("the mission's briefing does not open");
    eng::GameObject* start = info->m_objStartMissioninfo.get();
    auto* inner = start ? start->GetComponent<csMissioninfo>() : nullptr;
    eng::GameObject* bar = inner && inner->m_Startbar ? inner->m_Startbar->gameObject() : nullptr;
    if (bar && bar->activeInHierarchy())
        return a.Tap(bar) && journey::steps::FlyToResult(a, kMissionBattleSeconds);
    if (a.m_Kept.contains("briefed")) return a.Fail("the mission's start bar does not show");
    a.m_Kept["briefed"] = "1";
    a.Again();
    return a.Tap(info->gameObject()->FindChild("Startbattle"));
}

// The clear's advert offer, watched; then the rewards it brings, awaited.
bool WatchAdvert(Act& a) {
    eng::GameObject* result = journey::steps::BattleResult();
    auto* clear = result ? result->GetComponent<csBattleclear>() : nullptr;
    if (!clear) return a.Fail("the mission shows no clear");
    // The clear's own items received come over it first: left by their exit.
    if (auto* over = a.Shown<csItemrecvPopup>()) {
        if (a.m_Kept["over"].size() > 3) return a.Fail("the clear's items received do not close");
        a.m_Kept["over"] += "1";
        a.Again();
        return a.Tap(over->gameObject()->FindChild("Exit"));
    }
    std::vector<csRewardAd*> offers;
    clear->gameObject()->GetComponentsInChildren(offers, false);
    eng::GameObject* button = offers.empty() ? nullptr : offers.front()->gameObject()->FindChild("Adver");
    if (!button || !button->activeInHierarchy()) return a.Fail("the clear offers no advert reward");
    a.Until(
        [] {
            eng::GameObject* popup = csItemrecvPopup::INSTANCE.get();
            return popup && popup->activeInHierarchy();
        },
        20.f, "the advert reward's items");
    return a.Tap(button);
}

// The items received over the clear, with the multiple named, against what the server gave.
std::string ShowsAdvertReward(Act& a) {
    auto* popup = a.Shown<csItemrecvPopup>();
    eng::GameObject* result = journey::steps::BattleResult();
    auto* clear = result ? result->GetComponent<csBattleclear>() : nullptr;
    if (!popup || !clear) {
        a.Fail("no items received show over the clear");
        return "nothing shown";
    }
    const std::string words = popup->m_strContent ? std::string(popup->m_strContent->text()) : std::string();
    if (words.empty()) a.Fail("the items received say nothing");
    int64_t listed = 0;
    for (const ZGS_MYITEM& item : clear->m_Mission.items)
        if (item.m_iItemindex == kClearItem) listed += item.m_iCount;
    // The battle's items and the advert's, each given once.
    std::optional<int64_t> gained;
    if (a.DevRead()) gained = a.Dev().ItemCount(kClearItem) - a.DevBefore().ItemCount(kClearItem);
    return "advert reward \"" + words + "\", " +
           a.Same("item " + std::to_string(kClearItem) + " won", listed, gained);
}

const journey::Actions kMissionActions(
    "mission", 40,
    {
        {"sweep",
         "ZGS_SWEEP_MISSION",
         {[](Act& a) { return journey::steps::OpenMission(a, kMission); }, OpenSweep, Sweep},
         ShowsSweepClear},
        {"paid mission reward",
         "ZGS_MYPAIDMISSIONS_COMPLETE",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPaidmission"); }, ClaimPaidReward},
         ShowsPaidRewardTaken},
        {"mission clear advert reward",
         "ZGS_ADVER_MISSIONREWARD",
         {[](Act& a) { return journey::steps::OpenMission(a, kMission); }, StartMission, WatchAdvert},
         ShowsAdvertReward,
         {"ZGS_MISSION_START", "ZGS_COMPLETE_WAVE"}},
        {"lost mission continue",
         "ZGS_MISSION_CONTINUE",
         {},
         nullptr,
         {},
         "only a mission flown without the auto-pilot offers it, and without it the fleet's own fire clears "
         "mission 1001 on some runs and loses it on others: the tables hold no mission surely lost"},
        {"interrupted mission restart",
         "ZGS_WAVE_RESTART",
         {},
         nullptr,
         {},
         "only a client started again after it was killed in a mission sends it, counted done when the "
         "journey resumes one (client_resumes.sh), never by a tap"},
    });

}  // namespace
