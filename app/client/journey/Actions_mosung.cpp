// The home-world map's actions: a locked tile unlocked for crystal, a decoy placed on the area
// the map chooses by itself and its defence battle played, the decoy withdrawn, and the rewards
// the server still held claimed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/results/csBattleresults.h"
#include "game/screens/homeworld/csDecoybatchview.h"
#include "game/screens/homeworld/csDecoylevelview.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/screens/homeworld/csStartDecoyinfo.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

using journey::Act;

// A tile's lock cover, shown while it is locked.
eng::GameObject* MosungLock(eng::GameObject* tile) {
    // A null tile gives null here just as an unlocked one does, so a caller that must tell the two
    // apart has to test the tile itself, as ShowsTileUnlocked does.
    eng::GameObject* cover = tile ? tile->FindChild("blockarea") : nullptr;
    // A cover that exists but is hidden counts as no lock; only a visible one is handed back.
    return cover && cover->activeInHierarchy() ? cover : nullptr;
}

// The first locked tile's break icon, pressed (the map in its unlock mode).
bool PressLockedTile(Act& a) {
    auto* map = a.Shown<csMosungview>();
    if (!map) return a.Fail("the home-world map does not open");
    // Tiles are tried in the array's order, and the index of the one pressed is what the later
    // check goes by.
    for (std::size_t i = 0; i < map->m_objTiles.size(); ++i) {
        eng::GameObject* cover = MosungLock(map->m_objTiles[i].get());
        eng::GameObject* icon = cover ? cover->FindChild("Breakicon") : nullptr;
        // An unlocked tile ends here because it has no cover to search, and a locked one whose
        // icon is hidden is passed over too.
        if (!icon || !icon->activeInHierarchy()) continue;
        // Kept before the tap, as text, for ShowsTileUnlocked to turn back into an index once the
        // server has answered.
        a.m_Kept["tile"] = std::to_string(i);
        return a.Tap(icon);
    }
    return a.Fail("no locked tile shows its break icon");
}

// Checks the unlock twice over: the pressed tile must have lost its cover on the map, and the
// crystal the map draws is set against the server's count.
std::string ShowsTileUnlocked(Act& a) {
    auto* map = a.Shown<csMosungview>();
    if (!map) {
        a.Fail("the home-world map does not show after the unlock");
        return "no map";
    }
    const std::string tile = a.m_Kept["tile"];
    // std::stoul throws on text without digits, so this check relies on PressLockedTile having
    // kept a tile first.
    const std::size_t i = std::stoul(tile);
    // The tile's own null test matters: MosungLock returns null for a missing tile as well, which
    // would otherwise read as unlocked.
    const bool open =
        i < map->m_objTiles.size() && map->m_objTiles[i] && !MosungLock(map->m_objTiles[i].get());
    if (!open) a.Fail("tile " + tile + " still shows locked");
    // A missing label gives no figure rather than zero, so it cannot pass for a player with no
    // crystal left.
    const std::optional<int64_t> crystal =
        map->m_strCrystal ? Act::Figure(map->m_strCrystal->text()) : std::nullopt;
    return "tile " + tile + (open ? " unlocked, " : " locked, ") +
           a.Same("crystal", crystal, a.Dev().Number("CRYSTAL"));
}

constexpr float kDecoySeconds = 200.f;
constexpr int32_t kGoldItem = 7;  // a tally's gold, which the result's gold label shows

// The map's own choice (its first free area, made by the map reply), then its decoy button.
bool PressDecoy(Act& a) {
    auto* map = a.Shown<csMosungview>();
    if (!map) return a.Fail("the home-world map does not open");
    // A negative index means the map chose nothing; it is tested first, so IsAreaBlocked is not
    // asked about it.
    const int32_t area = map->m_iSelectedarea;
    if (area < 0 || map->IsAreaBlocked(area)) return a.Fail("the map chose no free area");
    // The index counts from 0 and is compared by OpenLevel with the placement screen's own.
    // PressWithdraw uses the same key for the areas as drawn, which count from 1.
    a.m_Kept["area"] = std::to_string(area);
    return a.Tap(map->m_btnSelect.get());
}

bool OpenLevel(Act& a) {
    auto* view = a.Shown<csDecoybatchview>();
    if (!view) return a.Fail("the placement screen does not open");
    // Both sides are compared as text because the kept value is text: with "2" kept, a screen
    // whose centre tile is 3 stops the action before any fuel is spent.
    if (std::to_string(view->m_iTilecenterindex) != a.m_Kept["area"])
        return a.Fail("the placement screen is for area " + std::to_string(view->m_iTilecenterindex));
    return a.Tap(view->gameObject()->FindChild("Fuellevel"));
}

// Fuel enough for the level in progress, then the place button.
bool AddFuel(Act& a) {
    auto* view = a.Shown<csDecoylevelview>();
    if (!view) return a.Fail("the level screen does not open");
    // Whether the fuel was enough is not judged here; the next step, PlaceAtLevel, reads the level
    // it came to.
    return a.Tap(view->gameObject()->FindChild("Autoadd"));
}

bool PlaceAtLevel(Act& a) {
    auto* view = a.Shown<csDecoylevelview>();
    if (!view) return a.Fail("the level screen is gone");
    // Read before the tap, while the level screen is still there; ShowsPlaced and ShowsDecoyResult
    // both quote it afterwards. A missing label becomes empty text and is refused below along with
    // "0".
    a.m_Kept["level"] = view->m_strRewardlevel ? view->m_strRewardlevel->text() : "";
    if (a.m_Kept["level"].empty() || a.m_Kept["level"] == "0")
        return a.Fail("the fuel added pays no level (" +
                      (view->m_strFuelstate ? view->m_strFuelstate->text() : std::string()) + ")");
    return a.Tap(view->gameObject()->FindChild("Startbatch"));
}

// The placed decoy's panel on the map.
eng::GameObject* PlacedPanel(Act& a) {
    // Finds the panel from the map's own record of the placed decoy, not from what is drawn. Null
    // means no map, no placement or a slot outside the areas, and the callers report it as no
    // decoy standing.
    auto* map = a.Shown<csMosungview>();
    if (!map) return nullptr;
    const int32_t area = map->m_Placeddecoy.m_iSlot;
    // A placement id below 1 stands for no decoy, so the slot counts for nothing in that case,
    // even when it is a valid index.
    if (map->m_Placeddecoy.m_iPlacementid < 1 || area < 0 ||
        static_cast<size_t>(area) >= map->m_objAreas.size())
        return nullptr;
    return map->m_objAreas[static_cast<size_t>(area)].get();
}

// The areas whose standing decoy's bar the map draws, by the words it draws ("The decoy in Area 2"):
// "2" for the second; their try counts as drawn go to `tries`.
std::string DrawnDecoyAreas(Act& a, std::string* tries = nullptr) {
    auto* map = a.Shown<csMosungview>();
    std::string areas;
    // The map is tested in the loop's condition, so no map gives the same empty text as a map
    // without decoys. A caller for whom empty means success must check the map first, as
    // ShowsWithdrawn does.
    for (std::size_t i = 0; map && i < map->m_objAreas.size(); ++i) {
        eng::GameObject* area = map->m_objAreas[i].get();
        const std::string words = Act::Drawn(area, "redback/Decoyhere");
        if (words.empty()) continue;
        // The figure is read from the last "Area" onwards: in "The decoy in Area 2" that is
        // position 13, leaving "Area 2" and so 2. When the word is absent rfind gives npos, which
        // std::min brings down to the length, so substr returns empty text instead of throwing.
        const std::optional<int64_t> n =
            Act::Figure(words.substr(std::min(words.rfind("Area"), words.size())));
        // Several areas are joined by spaces, as in "1 3", and ShowsPlaced takes a space to mean
        // more than one. Words without a figure are kept whole in quotes, so a failure shows what
        // was drawn.
        areas += (areas.empty() ? "" : " ") + (n ? std::to_string(*n) : "\"" + words + "\"");
        // Appended to whatever the string already holds, in the same order as the areas.
        if (tries) *tries += (tries->empty() ? "" : " ") + Act::Drawn(area, "redback/Trycount");
    }
    return areas;
}

bool OpenStartinfo(Act& a) {
    eng::GameObject* panel = PlacedPanel(a);
    if (!panel) return a.Fail("no decoy stands on the map after the placement");
    // The map has to be read now, before the tap leaves it for the start screen: ShowsPlaced needs
    // the areas and ShowsDefenceStarted the tries from before the battle.
    a.m_Kept["drawn areas"] = DrawnDecoyAreas(a, &a.m_Kept["tries"]);
    return a.Tap(panel->FindChild("redback/Startinfo"));
}

// The placement: the server holds a new decoy placed at the area the map draws it on (the server's
// areas count from 0, the map's words from 1).
std::string ShowsPlaced(Act& a) {
    constexpr const char* kPlaced = "MAP.PLACEDDECOY[0].";
    const auto id = a.Dev().Number(std::string(kPlaced) + "PLACEMENTID");
    const auto was = a.DevBefore().Number(std::string(kPlaced) + "PLACEMENTID");
    // The id must also differ from the one held before, or an older decoy would pass as the new
    // one: 5 before and 5 after fails, 6 after 5 passes. With no earlier record, any id from 1 up
    // is new.
    if (a.DevRead() && (!id || *id < 1 || id == was)) a.Fail("the server holds no new decoy placed");
    const std::string& drawn = a.m_Kept["drawn areas"];
    // One area exactly is wanted: "2" passes, while empty text and "1 3" both fail.
    if (drawn.empty() || drawn.find(' ') != std::string::npos)
        a.Fail("the map draws decoys on areas \"" + drawn + "\", not on one");
    // A slot of 1 becomes area 2 in the comparison below; a missing slot stays missing rather than
    // turning into area 1.
    const std::optional<int64_t> slot = a.Dev().Number(std::string(kPlaced) + "SLOT");
    return "decoy placed at level " + a.m_Kept["level"] + ", drawn on area " + drawn + ", " +
           a.Same("area", Act::Figure(drawn),
                  slot ? std::optional<int64_t>(*slot + 1) : std::optional<int64_t>());
}

bool StartDefence(Act& a) {
    auto* start = a.Shown<csStartDecoyinfo>();
    if (!start) return a.Fail("the decoy's start screen does not open");
    // The start screen's name is kept before the battle begins, and ShowsDefenceStarted fails if
    // it was empty.
    a.m_Kept["start"] = start->m_strName ? std::string(start->m_strName->text()) : std::string();
    // The flight is begun only if the tap succeeded, since && stops at a false left side.
    return a.Tap(start->gameObject()->FindChild("Battlestart")) &&
           journey::steps::FlyToResult(a, kDecoySeconds);
}

// What the result's four tallies show (their cells' counts, in the order of their items), added up
// per item; gold is the result's own label.
std::map<int32_t, int64_t> TallyCounts(const csDecoyclear& result, std::string& cells) {
    // The order is part of the contract: the same index picks the tally here, its cells in
    // m_tfRewardgroups and its heading in kRewardgroups.
    const std::array<const csRewardtable*, 4> tallies = {&result.m_hashDroprewards, &result.m_hashWaverewards,
                                                         &result.m_hashBossrewards,
                                                         &result.m_hashSurvivalrewards};
    std::map<int32_t, int64_t> shown;
    for (size_t g = 0; g < tallies.size(); ++g) {
        eng::GameObject* group = result.m_tfRewardgroups[g].get();
        size_t cell = 0;
        for (const auto& [index, reward] : *tallies[g]) {
            // A reward with a count below 1 takes no cell, so the cell number must not move on for
            // it. With counts 3, 0 and 5, the first is read from cell 0 and the last from cell 1.
            if (reward.second < 1) continue;
            // When the group is missing or has fewer cells than rewards, the reward is still
            // counted in the summary but adds nothing to the figures shown.
            eng::GameObject* c = group && cell < static_cast<size_t>(group->childCount())
                                     ? group->GetChild(static_cast<int>(cell))
                                     : nullptr;
            // Moved on before gold is skipped, because gold takes a cell too; otherwise the items
            // after it would be read one cell early.
            ++cell;
            if (index == kGoldItem || !c) continue;
            // An item in more than one tally adds up, 2 dropped and 3 from waves making 5. A count
            // that cannot be read adds 0 but still leaves an entry, so the comparison with the
            // server is made for it.
            shown[index] += Act::Figure(Act::Label(c, "Count")).value_or(0);
        }
        cells +=
            std::string(g ? ", " : "") + csDecoyclear::kRewardgroups[g].heading + " " + std::to_string(cell);
    }
    return shown;
}

// The start let the placed decoy's defence be flown to its result, the server's try counted.
std::string ShowsDefenceStarted(Act& a) {
    if (a.m_Kept["start"].empty()) a.Fail("the decoy's start screen draws no name");
    eng::GameObject* shown = journey::steps::BattleResult();
    if (!shown || !shown->GetComponent<csDecoyclear>()) a.Fail("the defence came to no result");
    // The map drew the decoy's tries before the battle; the battle counts one more.
    const std::optional<int64_t> drawn = Act::Figure(a.m_Kept["tries"]);
    if (!drawn) a.Fail("the map drew no try count of the placed decoy (\"" + a.m_Kept["tries"] + "\")");
    const auto tries = a.Dev().Number("MAP.PLACEDDECOY[0].TRYCOUNT");
    // With 0 tries drawn before, the server must count 1. A missing drawn count was already
    // reported above, so it is left out here and does not fail twice.
    if (a.DevRead() && drawn && (!tries || *tries != *drawn + 1))
        a.Fail("the map drew " + std::to_string(*drawn) + " tries before the battle, the server counts " +
               (tries ? std::to_string(*tries) : std::string("none")) + " after it");
    return "defence of \"" + a.m_Kept["start"] + "\" flown, tries drawn " + a.m_Kept["tries"] + " before" +
           (a.DevRead() ? " (server " + (tries ? std::to_string(*tries) : std::string("none")) + " after)"
                        : "");
}

std::string ShowsDecoyResult(Act& a) {
    eng::GameObject* shown = journey::steps::BattleResult();
    auto* result = shown ? shown->GetComponent<csDecoyclear>() : nullptr;
    if (!result) {
        a.Fail("no decoy result shows");
        return "no result";
    }
    // The gain is the difference between the server's counts before and after. An item not listed
    // before starts from 0, so none before and 4 after is a gain of 4; one not listed after gives
    // no figure at all.
    const auto gained = [&](const std::string& path) -> std::optional<int64_t> {
        const std::optional<int64_t> before = a.DevBefore().Number(path), after = a.Dev().Number(path);
        if (!after) return std::nullopt;
        return *after - before.value_or(0);
    };
    const std::optional<int64_t> gold =
        result->m_strGold ? Act::Figure(result->m_strGold->text()) : std::nullopt;
    std::string text = "placed at level " + a.m_Kept["level"] + ", decoy result, " +
                       a.Same("gold won", gold, gained("GOLD"));
    std::string cells;
    const std::map<int32_t, int64_t> items = TallyCounts(*result, cells);
    text += " (" + cells + ")";
    // TallyCounts leaves gold out, so a result that brought gold alone fails here.
    if (items.empty()) a.Fail("the decoy result shows no item");
    // One comparison per item, not per cell, since the server's count cannot tell which tally an
    // item came from.
    for (const auto& [index, count] : items)
        text += ", " + a.Same("item " + std::to_string(index), count,
                              gained("ITEMS[ITEMINDEX=" + std::to_string(index) + "].COUNT"));
    return text;
}

bool PressWithdraw(Act& a) {
    eng::GameObject* panel = PlacedPanel(a);
    if (!panel) return a.Fail("no decoy stands on the map to withdraw");
    // Read before the withdrawal takes the bar away, so that the check can still name the area.
    a.m_Kept["area"] = DrawnDecoyAreas(a);
    return a.Tap(panel->FindChild("redback/Withdrawdecoy"));
}

// The map draws no decoy's bar any more, and the server holds none placed (its record emptied).
std::string ShowsWithdrawn(Act& a) {
    // This has to come first: without a map DrawnDecoyAreas returns empty text, which below would
    // pass as a decoy withdrawn.
    if (!a.Shown<csMosungview>()) {
        a.Fail("the home-world map does not show after the withdrawal");
        return "no map";
    }
    const std::string area = a.m_Kept["area"];
    const std::string drawn = DrawnDecoyAreas(a);
    if (!drawn.empty()) a.Fail("the map still draws a decoy on area " + drawn);
    const auto held = a.Dev().Number("MAP.PLACEDDECOY[0].PLACEMENTID");
    // The server must answer with an id of 0; a missing id is taken as 1 and so fails.
    if (a.DevRead() && held.value_or(1) != 0)
        a.Fail("the server still holds decoy " + std::to_string(held.value_or(0)) + " placed");
    return "area " + area + " drawn free" + (a.DevRead() ? " (server: none placed)" : "");
}

bool PressRemainreward(Act& a) {
    auto* map = a.Shown<csMosungview>();
    if (!map) return a.Fail("the home-world map does not open");
    eng::GameObject* button = map->m_btnReaminreward.get();
    if (!button || !button->activeInHierarchy()) return a.Fail("the map offers no left-over rewards");
    return a.Tap(button);
}

// The received popup's goods against what the server held and what the player gained, and the
// button gone once claimed.
std::string ShowsRemainrewards(Act& a) {
    auto* got = a.Shown<csItemrecvPopup>();
    if (!got) {
        a.Fail("the claim shows nothing received");
        return "nothing received";
    }
    const journey::steps::Goods drawn = journey::steps::ReceivedGoods(a, *got);
    journey::steps::Goods owed;
    // Walks the list as it stood before the claim until an entry lacks its item or count. Without
    // the server's state the loop does not run, and the comparison after it is skipped as well.
    for (int n = 0; a.DevRead(); ++n) {
        const std::string at = "REMAINREWARDS[" + std::to_string(n) + "].";
        const auto item = a.DevBefore().Number(at + "ITEMINDEX"), count = a.DevBefore().Number(at + "COUNT");
        if (!item || !count) break;
        // Entries for the same item are added together, 2 and 3 giving 5, so the popup is compared
        // by totals and not by how the server split them.
        owed[static_cast<int32_t>(*item)] += *count;
    }
    if (a.DevRead() && drawn != owed)
        a.Fail("the claim draws " + journey::steps::GoodsWords(drawn) + " received, the server owed " +
               journey::steps::GoodsWords(owed));
    // The map is looked for while the popup is up; if it does not show, the button's state is
    // simply not checked.
    auto* map = a.Shown<csMosungview>();
    if (map && map->m_btnReaminreward && map->m_btnReaminreward->activeSelf())
        a.Fail("the left-over rewards are still offered once claimed");
    // Any item still in the first entry after the claim means the list was not emptied.
    if (a.DevRead() && a.Dev().Number("REMAINREWARDS[0].ITEMINDEX"))
        a.Fail("the server still holds the left-over rewards");
    return "left-over rewards " + journey::steps::GoodsCame(a, drawn) +
           (a.DevRead() ? ", owed " + journey::steps::GoodsWords(owed) : std::string());
}

// The withdrawal stands after the battle because PressWithdraw needs a decoy on the map, which the
// battle's steps place. Within an entry the order of the steps matters too, as later ones read
// what earlier ones kept.
const journey::Actions kMosung(
    "mosung", 40,
    {
        // First, before a decoy ends and its notice covers the map.
        {"home-world left-over rewards",
         "ZGS_GET_MOSUNG_REMAINREWARD",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMosung"); }, PressRemainreward},
         ShowsRemainrewards},
        {"home-world tile unlock",
         "ZGS_UNLOCK_MOSUNG_MAP",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMosung"); }, [](Act& a) { return a.Tap("Break"); },
          PressLockedTile, [](Act& a) { return a.Tap("Breakconfirm/OK"); }},
         ShowsTileUnlocked},
        {"decoy battle",
         "ZGS_DECOY_START",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMosung"); }, PressDecoy, OpenLevel, AddFuel,
          PlaceAtLevel, [](Act& a) { return a.Tap("Batchquestionpopup/OK"); }, OpenStartinfo, StartDefence},
         ShowsDefenceStarted,
         {{"decoy placement", "ZGS_PLACEMENT_DECOY", ShowsPlaced},
          {"decoy battle's end", "ZGS_COMPLETE_DECOYWAVE", ShowsDecoyResult}}},
        {"decoy withdrawal",
         "ZGS_WITHDRAW_DECOY",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMosung"); }, PressWithdraw,
          [](Act& a) { return a.Tap("Decoywithdrawpopup/OK"); }},
         ShowsWithdrawn},
    });

}  // namespace
