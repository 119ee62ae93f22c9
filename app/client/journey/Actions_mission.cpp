// The campaign's actions besides its battles.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/client/csWalk.h"
#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMonster.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/battle/results/csRewardAd.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/mission/csPaidmissionView.h"
#include "game/screens/mission/csPaidmissionitem.h"
#include "game/screens/mission/csSweepClear.h"
#include "game/screens/mission/csSweepticketView.h"
#include "game/ui/csItem.h"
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
    if (sweep->m_strCurcount) a.m_Kept["runs"] = Act::Drawn(sweep->m_strCurcount->gameObject());
    journey::steps::KeepGoldBefore(a);
    return a.Tap(sweep->gameObject()->FindChild("Sweep"));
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
    // The runs' gold: the header's gold moved by what the server gave, and something given.
    const std::optional<int64_t> gold = journey::steps::LobbyGoldDrawn(),
                                 before = Act::Figure(a.m_Kept["gold"]);
    const std::optional<int64_t> drawn =
        gold && before ? std::optional<int64_t>(*gold - *before) : std::nullopt;
    const std::optional<int64_t> gained = journey::steps::ServerGain(a, "GOLD");
    if (!before) a.Fail("the lobby drew no gold before the sweep");
    if (drawn && *drawn <= 0) a.Fail("the gold drawn did not rise with the sweep's runs");
    return "sweep result of \"" + a.m_Kept["runs"] + "\", " + std::to_string(rows) + " rows, " +
           a.Same("gold won", drawn, gained) + ", " + a.Same("gold", gold, a.Dev().Number("GOLD"));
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
           (a.DevRead() && taken ? " (server: taken)" : "") + ", " + journey::steps::ReceivedCame(a);
}

constexpr float kMissionBattleSeconds = 200.f;
constexpr int32_t kClearItem = 16;  // what the mission's clear and its advert reward give

// The briefing's start, then its start screen's bar once it shows: the battle, flown by `fly`.
bool StartBattle(Act& a, bool (*fly)(Act&)) {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    auto* info = lobby ? dynamic_cast<csMissioninfo*>(lobby->m_StartMissioninfo.get()) : nullptr;
    if (!info || !info->gameObject()->activeInHierarchy())
        return a.Fail("the mission's briefing does not open");
    eng::GameObject* start = info->m_objStartMissioninfo.get();
    auto* inner = start ? start->GetComponent<csMissioninfo>() : nullptr;
    eng::GameObject* bar = inner && inner->m_Startbar ? inner->m_Startbar->gameObject() : nullptr;
    if (bar && bar->activeInHierarchy()) return a.Tap(bar) && fly(a);
    if (a.m_Kept.contains("briefed")) return a.Fail("the mission's start bar does not show");
    a.m_Kept["briefed"] = "1";
    a.Again();
    return a.Tap(info->gameObject()->FindChild("Startbattle"));
}

int32_t BattleKey() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    const csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr;
    return mode ? mode->m_iBattlekey : 0;
}

// The battle under way, awaited: its key is the new one the start's answer gave (the last
// battle's may still be held).
bool StartMission(Act& a) {
    a.m_Kept["old key"] = std::to_string(BattleKey());
    return StartBattle(a, [](Act& b) {
        b.Until(
            [old = std::stoi(b.m_Kept["old key"])] {
                const int32_t key = BattleKey();
                return key != 0 && key != old && !walk::Busy();
            },
            30.f, "the battle to begin");
        return true;
    });
}

// What the battle draws of its mission and what the server holds open while it runs; then on
// auto-pilot to its result.
bool KeepPlaying(Act& a) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    a.m_Kept["drawn"] =
        gm && gm->m_strMissionname ? std::string(gm->m_strMissionname->text()) : std::string();
    csDevPlayer now;
    if (a.DevNow(now)) {
        a.m_Kept["playing"] = std::to_string(now.Number("PLAYING").value_or(0));
        a.m_Kept["playing mission"] = std::to_string(now.Number("PLAYINGMISSION").value_or(0));
    }
    return journey::steps::FlyToResult(a, kMissionBattleSeconds);
}

// The start opened the mission on the server while its battle ran, and the clear closed it.
std::string ShowsMissionStarted(Act& a) {
    if (a.m_Kept["drawn"].empty()) a.Fail("the battle draws no mission name");
    if (!a.DevRead()) return "mission " + a.m_Kept["drawn"] + " (unchecked)";
    if (a.DevBefore().Number("PLAYING").value_or(0) != 0) a.Fail("the server had a mission open before");
    if (a.m_Kept["playing"] != "1" || a.m_Kept["playing mission"] != std::to_string(kMission))
        a.Fail("the server did not hold mission " + std::to_string(kMission) +
               " open in its battle (playing " + a.m_Kept["playing"] + ", mission " +
               a.m_Kept["playing mission"] + ")");
    if (a.Dev().Number("PLAYING").value_or(1) != 0) a.Fail("the server still holds the mission open");
    return "battle of \"" + a.m_Kept["drawn"] + "\", the server's open mission " +
           a.m_Kept["playing mission"] + " while it ran, none after";
}

// The clear's gold won, as it draws it, is the gold the server gave over the action (the advert
// gives items only), and the mission counts cleared.
std::string ShowsMissionCleared(Act& a) {
    eng::GameObject* result = journey::steps::BattleResult();
    auto* clear = result ? result->GetComponent<csBattleclear>() : nullptr;
    if (!clear) {
        a.Fail("the mission shows no clear");
        return "no clear";
    }
    const std::optional<int64_t> won =
        clear->m_strGold ? Act::Figure(clear->m_strGold->text()) : std::nullopt;
    if (!won || *won <= 0) a.Fail("the clear draws no gold won");
    const std::optional<int64_t> gained = journey::steps::ServerGain(a, "GOLD"),
                                 expgained = journey::steps::ServerGain(a, "EXP");
    // What else it won, as it draws it: the experience against the server's, and the level reached.
    const std::optional<int64_t> exp = clear->m_strExp ? Act::Figure(clear->m_strExp->text()) : std::nullopt;
    if (!exp) a.Fail("the clear draws no experience won");
    const std::string level = clear->m_strLevel ? std::string(clear->m_strLevel->text()) : std::string();
    if (level.empty()) a.Fail("the clear draws no level");
    return "clear, " + a.Same("gold won", won, gained) + ", " + a.Same("experience won", exp, expgained) +
           ", " + level;
}

constexpr int32_t kLostMission = 1007;  // its wave outlasts and outhits any fleet
constexpr float kLostSeconds = 60.f;
constexpr int32_t kContinueItem = csBattlefail::kContinueitem;

csBattlefail* ShownFail() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* screen = gm ? gm->m_objBattlefail.get() : nullptr;
    return screen && screen->activeInHierarchy() ? screen->GetComponent<csBattlefail>() : nullptr;
}

// Flown as the player leaves it, by hand: the fleet stays put and fires on its own, and the lost
// screen with its continue offer shows (a mission on auto-pilot ends lost without one).
bool FlyToLoss(Act& a) {
    a.Until(
        [manual = false]() mutable {
            csGameManager* gm = csGameManager::INSTANCE.get();
            if (!manual && gm) manual = walk::SetAutopilot(*gm, false);
            return (ShownFail() != nullptr || journey::steps::BattleResult() != nullptr ||
                    (gm && gm->ISAUTOPILOT())) &&
                   !walk::Busy();
        },
        kLostSeconds, "the lost mission's continue offer");
    return true;
}

// The continue offer's item button: the items it says are held kept, then pressed.
bool PressContinue(Act& a) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (gm && gm->ISAUTOPILOT()) return a.Fail("the mission flew on auto-pilot");
    csBattlefail* fail = ShownFail();
    if (!fail) return a.Fail("the mission ended without a continue offer");
    eng::GameObject* button = fail->m_btnContinue.get();
    if (!button || !button->activeInHierarchy()) return a.Fail("the lost screen offers no continue item");
    a.m_Kept["held"] = fail->m_strItemcount ? Act::Drawn(fail->m_strItemcount->gameObject()) : std::string();
    return a.Tap(button);
}

// Raiders on the field, alive.
int64_t RaidersOnField() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    const eng::GameObject* enemies = gm ? gm->m_EnemyManager.get() : nullptr;
    int64_t count = 0;
    if (enemies)
        for (int i = 0; i < enemies->childCount(); ++i)
            if (const auto* raider = enemies->GetChild(i)->GetComponent<csMonster>();
                raider && !raider->DEAD())
                ++count;
    return count;
}

// The fleet back in the battle with its hit points, as it shows then, and the wave's raiders back
// to fight it; the battle goes on to its end (the revived fleet falls again, or the wave's time runs
// out), which the journey leaves.
bool SeeFleetBack(Act& a) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    const csHero* hero = gm ? gm->HERO() : nullptr;
    if (ShownFail()) return a.Fail("the lost screen stays after the continue");
    if (!hero || !hero->gameObject()->activeInHierarchy() || hero->DEAD())
        return a.Fail("the fleet is not back in the battle");
    a.m_Kept["hp"] = std::to_string(static_cast<int64_t>(hero->HP())) + " of " +
                     std::to_string(static_cast<int64_t>(hero->TOTALHP()));
    a.Until(
        [&a, most = int64_t{0}]() mutable {
            most = std::max(most, RaidersOnField());
            a.m_Kept["raiders"] = std::to_string(most);
            return journey::steps::BattleResult() != nullptr && !walk::Busy();
        },
        kLostSeconds, "the continued battle's end");
    return true;
}

// The continued battle's result left by its OK, back in the lobby.
bool LeaveContinued(Act& a) {
    eng::GameObject* result = journey::steps::BattleResult();
    eng::GameObject* ok = result ? result->FindChild("OK") : nullptr;
    if (!ok) return a.Fail("the continued battle's result offers no OK");
    a.Until(
        [] {
            const csMainLobby* lobby = csMainLobby::INSTANCE.get();
            return lobby && lobby->gameObject()->activeInHierarchy() && !journey::steps::BattleResult() &&
                   !walk::Busy();
        },
        30.f, "the lobby after the continued battle");
    return a.Tap(ok);
}

// The inventory's tabs in turn, until one draws the continue item's cell: its count drawn kept.
bool ReadContinueLeft(Act& a) {
    a.Again();
    auto* inv = a.Shown<csInventory>();
    if (!inv) return a.Tap("Bottommenu/btnInventory");
    std::vector<csItem*> cells;
    if (eng::GameObject* list = inv->m_tfItemlist.get()) list->GetComponentsInChildren<csItem>(cells, false);
    for (csItem* cell : cells) {
        journey::steps::Goods goods;
        std::string unknown;
        journey::steps::DrawnCell(cell->gameObject(), "Item", "Item/Count/Text", goods, unknown);
        if (const auto it = goods.find(kContinueItem); it != goods.end()) {
            a.m_Kept["left"] = std::to_string(it->second);
            a.TakeAgain();
            return true;
        }
    }
    // A tab's cells come a frame after it opens: each tab is looked at twice.
    std::string& looked = a.m_Kept["looked"];
    looked += std::to_string(inv->m_iInventorytype);
    if (std::count(looked.begin(), looked.end(), looked.back()) < 2) return true;
    for (std::size_t tab = 0; tab < inv->m_btnLeftmenus.size(); ++tab)
        if (looked.find(std::to_string(tab)) == std::string::npos && inv->m_btnLeftmenus[tab])
            return a.Tap(inv->m_btnLeftmenus[tab].get());
    a.TakeAgain();
    return a.Fail("no inventory tab draws the continue items");
}

// The continue items the lost screen offered against the server's before, and those the inventory
// draws after the battle against the server's: one taken.
std::string ShowsContinued(Act& a) {
    std::optional<int64_t> before, left, held;
    if (a.DevRead()) {
        before = a.DevBefore().ItemCount(kContinueItem);
        left = a.Dev().ItemCount(kContinueItem);
        if (*left != *before - 1) a.Fail("the server did not take one continue item");
    }
    held = Act::Figure(a.m_Kept["left"]);
    // The continue goes on with the battle: an empty field would spend the item for nothing.
    if (a.m_Kept["raiders"].empty() || a.m_Kept["raiders"] == "0")
        a.Fail("no raider came back after the continue");
    return a.Same("continue items offered", Act::Figure(a.m_Kept["held"]), before) + ", " +
           a.Same("left", held, left) + ", fleet back with HP " + a.m_Kept["hp"] + " against " +
           a.m_Kept["raiders"] + " raiders";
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
    // What the server's player held after the clear, before the advert.
    csDevPlayer now;
    if (a.DevNow(now)) a.m_Kept["clear items"] = std::to_string(now.ItemCount(kClearItem));
    a.m_Kept["reward number"] = std::to_string(clear->m_Mission.resultvalue);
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
    const std::string words =
        popup->m_strContent ? Act::Drawn(popup->m_strContent->gameObject()) : std::string();
    if (words.empty()) a.Fail("the items received say nothing");
    // The popup draws the clear's items and the advert's together.
    const journey::steps::Goods drawn = journey::steps::ReceivedGoods(a, *popup);
    const auto at = drawn.find(kClearItem);
    const int64_t listed = at != drawn.end() ? at->second : 0;
    // The battle's items and the advert's, each given once; the advert's its offer times the
    // multiple its words name.
    std::optional<int64_t> gained;
    if (a.DevRead()) gained = a.Dev().ItemCount(kClearItem) - a.DevBefore().ItemCount(kClearItem);
    const std::optional<int64_t> multiple =
        Act::Figure(words.substr(std::min(words.find('x'), words.size())));
    if (!multiple || *multiple < 2 || *multiple > 4) a.Fail("the words name no multiple of 2 to 4");
    const std::optional<int64_t> offer =
        a.Dev().Number("ADVERREWARD[INDEX=" + a.m_Kept["reward number"] +
                       "].ITEMS[ITEMINDEX=" + std::to_string(kClearItem) + "].COUNT");
    const std::optional<int64_t> cleared = Act::Figure(a.m_Kept["clear items"]);
    // A plain figure and its flag: an optional here trips the compiler's uninitialised-use warning.
    const bool hasadvert = a.DevRead() && cleared.has_value();
    const int64_t advert = hasadvert ? a.Dev().ItemCount(kClearItem) - cleared.value_or(0) : 0;
    if (a.DevRead() && !cleared)
        a.Fail("the server's player could not be read between the clear and its advert");
    if (hasadvert && multiple && offer && advert != *offer * *multiple)
        a.Fail("the advert gave " + std::to_string(advert) + " of item " + std::to_string(kClearItem) +
               ", not " + std::to_string(*offer) + " times " + std::to_string(*multiple));
    if (a.DevRead() && !offer)
        a.Fail("the server's advert reward offers no item " + std::to_string(kClearItem));
    return "advert reward \"" + words + "\", " +
           a.Same("item " + std::to_string(kClearItem) + " won", listed, gained) + " (" +
           (gained && hasadvert ? std::to_string(*gained - advert) : std::string("?")) + " by the clear, " +
           (offer ? std::to_string(*offer) : std::string("?")) + " x" +
           (multiple ? std::to_string(*multiple) : std::string("?")) + " by the advert)";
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
         {[](Act& a) { return journey::steps::OpenMission(a, kMission); }, StartMission, KeepPlaying,
          WatchAdvert},
         ShowsAdvertReward,
         {{"mission start", "ZGS_MISSION_START", ShowsMissionStarted},
          {"mission clear", "ZGS_COMPLETE_WAVE", ShowsMissionCleared}}},
        {"lost mission continue",
         "ZGS_MISSION_CONTINUE",
         {[](Act& a) { return journey::steps::OpenMission(a, kLostMission); },
          [](Act& a) { return StartBattle(a, FlyToLoss); }, PressContinue, SeeFleetBack, LeaveContinued,
          ReadContinueLeft},
         ShowsContinued},
        {"interrupted mission restart",
         "ZGS_WAVE_RESTART",
         {},
         nullptr,
         {},
         "only a client started again after it was killed in a mission sends it, counted done when the "
         "journey resumes one (client_resumes.sh), never by a tap"},
    });

}  // namespace
