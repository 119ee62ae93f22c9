// The world map's actions: an exploration claimed, then one started.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/worldmap/csExploreinfo.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csOperatoricon.h"

namespace {

using journey::Act;

// A map without its list object gives an empty vector, so callers can loop over the result without
// a test of their own.
std::vector<csExploretable*> ExploreSlots(csWorldmap2& map) {
    std::vector<csExploretable*> slots;
    if (eng::GameObject* list = map.m_tfExplorelist.get()) list->GetComponentsInChildren(slots, false);
    return slots;
}

// Slots are matched by exploration index as text, the form PressExploreSlot keeps. Null means
// either that the map is not shown or that no slot has that index.
csExploretable* ExploreSlotOf(Act& a, const std::string& index) {
    if (auto* map = a.Shown<csWorldmap2>())
        for (csExploretable* slot : ExploreSlots(*map))
            if (std::to_string(slot->m_iExploreindex) == index) return slot;
    return nullptr;
}

// The first slot in `state`, its button `button` pressed.
bool PressExploreSlot(Act& a, csExploretable::State state, const char* button, const char* none) {
    auto* map = a.Shown<csWorldmap2>();
    if (!map) return a.Fail("the world map's explorations do not open");
    for (csExploretable* slot : ExploreSlots(*map)) {
        if (slot->m_State != state) continue;
        // The index is kept before the tap because both closing checks use it to find this
        // exploration again, on the server and, after a start, on the map too.
        a.m_Kept["explore"] = std::to_string(slot->m_iExploreindex);
        return a.Tap(slot->gameObject()->FindChild(button));
    }
    return a.Fail(none);
}

// "Gold x1,200" in the popup's words: the gold it names.
std::optional<int64_t> GoldNamed(std::string_view words) {
    // Cutting the words at "Gold x" keeps figures that stand earlier out of the reading: "Parts
    // x3, Gold x1,200" is read from "Gold x1,200" and gives 1200. Words that name no gold give no
    // value, which differs from a gain of 0.
    const size_t at = words.find("Gold x");
    return at == std::string_view::npos ? std::nullopt : Act::Figure(words.substr(at));
}

std::string ShowsExploreClaimed(Act& a) {
    const std::string index = a.m_Kept["explore"];
    auto* popup = a.Shown<csItemrecvPopup>();
    // The popup's text is the sole source of the gold shown, so without it there is nothing to
    // compare and the check ends here.
    if (!popup || !popup->m_strContent) {
        a.Fail("exploration " + index + ": no popup shows what it paid");
        return "nothing shown";
    }
    const std::string words(popup->m_strContent->text());
    // The gold the popup names is set against the server's gold after the action less its gold
    // before, not against the total held.
    std::string shown = "exploration " + index + " claimed, " +
                        a.Same("gold gained", GoldNamed(words), journey::steps::ServerGain(a, "GOLD"));
    // A claimed exploration has to leave the server's list. The lookup asks for the entry's own
    // index, so any number that comes back means it is still there.
    if (a.DevRead() && a.Dev().Number("EXPLORE.EXPLORES[EXPLOREINDEX=" + index + "].EXPLOREINDEX"))
        a.Fail("the server still holds exploration " + index);
    return shown;
}

// An operator of the list placed, then the start.
bool PlaceAndStart(Act& a) {
    // This step runs twice. The first pass taps the first operator listed and asks to be looked at
    // again; the second finds "placed" kept and presses the start.
    auto* info = a.Shown<csExploreinfo>();
    if (!info || !info->m_tfOperatorlist) return a.Fail("the exploration's set-up does not open");
    std::vector<csOperatoricon*> icons;
    info->m_tfOperatorlist->GetComponentsInChildren(icons, false);
    if (icons.empty()) return a.Fail("the set-up lists no operator");
    // The test is for the key's presence, not its value. Reading m_Kept["placed"] with brackets
    // before this point would create the key, and the operator would then never be tapped.
    if (!a.m_Kept.contains("placed")) {
        a.m_Kept["placed"] = std::to_string(icons.front()->m_Myoperatordata.m_iUniqindex);
        a.Again();
        return a.Tap(icons.front()->gameObject());
    }
    return a.Tap(info->m_btnStart ? info->m_btnStart->gameObject() : nullptr);
}

std::string ShowsExploreRunning(Act& a) {
    const std::string index = a.m_Kept["explore"];
    csExploretable* slot = ExploreSlotOf(a, index);
    // Any state but Idle passes, so an exploration that has already reached Complete by the time
    // of the check still counts as started.
    const bool running = slot && slot->m_State != csExploretable::State::Idle;
    if (!running) a.Fail("exploration " + index + " does not show as running");
    // This is the reverse of the claim's test: here the entry must exist on the server after the
    // action.
    if (a.DevRead() && !a.Dev().Number("EXPLORE.EXPLORES[EXPLOREINDEX=" + index + "].EXPLOREINDEX"))
        a.Fail("the server holds no exploration " + index);
    return "exploration " + index + (running ? " running" : " not running") + " with operator " +
           a.m_Kept["placed"] + (a.DevRead() ? " (server: started)" : "");
}

// The two actions share PressExploreSlot and differ in the state they look for, the button they
// press in the slot and the words of the failure.
const journey::Actions kWorldmap("worldmap", 25,
                                 {
                                     {"exploration claim",
                                      "ZGS_EXPLORE_RECV",
                                      {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnExplore"); },
                                       [](Act& a) {
                                           return PressExploreSlot(a, csExploretable::State::Complete,
                                                                   "Complete/Getend",
                                                                   "no exploration is complete");
                                       }},
                                      ShowsExploreClaimed},
                                     {"exploration start",
                                      "ZGS_EXPLORE_START",
                                      {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnExplore"); },
                                       [](Act& a) {
                                           // In an idle slot this button leads to the set-up
                                           // screen, which PlaceAndStart expects to find shown
                                           // next.
                                           return PressExploreSlot(a, csExploretable::State::Idle,
                                                                   "Getreward",
                                                                   "no exploration slot is free");
                                       },
                                       PlaceAndStart},
                                      ShowsExploreRunning},
                                 });

}  // namespace
