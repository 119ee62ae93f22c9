// The running exploration's action: its time cut short with a reduction item.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csReducetimeExploreitem.h"
#include "game/screens/worldmap/csReducetimeExploreview.h"
#include "game/screens/worldmap/csWorldmap2.h"

namespace {

using journey::Act;

// With an empty index the first running slot wins; with "3" only a running slot numbered 3 does.
// Gives null when the map is not showing or nothing matches, so callers must test the result.
csExploretable* RunningSlot(Act& a, const std::string& index = {}) {
    auto* map = a.Shown<csWorldmap2>();
    std::vector<csExploretable*> slots;
    if (eng::GameObject* list = map ? map->m_tfExplorelist.get() : nullptr)
        list->GetComponentsInChildren(slots, false);
    for (csExploretable* slot : slots)
        if (slot->m_State == csExploretable::State::Running &&
            (index.empty() || std::to_string(slot->m_iExploreindex) == index))
            return slot;
    return nullptr;
}

// "HH:MM:SS" (hours of any length) in seconds.
std::optional<int64_t> Seconds(std::string_view shown) {
    // Each colon folds the finished field into the total and scales it by 60. For "01:02:03" the
    // total goes 60, then (60 + 2) * 60 = 3720, and the last field makes 3723.
    int64_t total = 0, part = 0;
    int fields = 0;
    for (const char c : shown) {
        if (c >= '0' && c <= '9') {
            part = part * 10 + (c - '0');
        } else if (c == ':') {
            total = (total + part) * 60;
            part = 0;
            ++fields;
        } else {
            // One character other than a digit or colon, even a space, rejects the whole text, so
            // a label showing words is never taken for a time.
            return std::nullopt;
        }
    }
    // Exactly two colons are required: "05:30" and an empty text give no value rather than a wrong
    // one.
    if (fields != 2) return std::nullopt;
    return total + part;
}

// Accepts a null slot, which lets ShowsReduced pass the result of RunningSlot straight in.
std::optional<int64_t> LeftShown(csExploretable* slot) {
    return slot && slot->m_strState ? Seconds(slot->m_strState->text()) : std::nullopt;
}

// Notes the slot's number and its seconds left before tapping, as the baseline that ShowsReduced
// measures the drop against.
bool PressReducetime(Act& a) {
    if (!a.Shown<csWorldmap2>()) return a.Fail("the world map's explorations do not open");
    csExploretable* slot = RunningSlot(a);
    if (!slot) return a.Fail("no exploration is running");
    const std::optional<int64_t> left = LeftShown(slot);
    if (!left) return a.Fail("the running exploration shows no time left");
    a.m_Kept["explore"] = std::to_string(slot->m_iExploreindex);
    a.m_Kept["left"] = std::to_string(*left);
    return a.Tap(slot->gameObject()->FindChild("Running/Reducetime"));
}

// One of the first reduction item the screen lists.
bool ChooseOne(Act& a) {
    auto* view = a.Shown<csReducetimeExploreview>();
    if (!view) return a.Fail("the reduce-time screen does not open");
    std::vector<csReducetimeExploreitem*> items;
    if (eng::GameObject* list = view->m_tfItemlist.get()) list->GetComponentsInChildren(items, false);
    for (csReducetimeExploreitem* item : items) {
        // Items the player has none of are passed over. Plus is tapped once for the chosen item,
        // which is why ShowsReduced expects the count to fall by exactly one.
        if (item->m_iHave < 1) continue;
        a.m_Kept["item"] = std::to_string(item->m_iItemindex);
        return a.Tap(item->gameObject()->FindChild("Plus"));
    }
    return a.Fail("the reduce-time screen lists no item the player holds");
}

// Needs the values kept by PressReducetime and ChooseOne: std::stoi and std::stoll throw on an
// empty string.
std::string ShowsReduced(Act& a) {
    const std::string index = a.m_Kept["explore"];
    const int32_t item = std::stoi(a.m_Kept["item"]);
    if (a.Shown<csReducetimeExploreview>()) a.Fail("the reduce-time screen stays open");
    const std::string credited = "EXPLORE.EXPLORES[EXPLOREINDEX=" + index + "].CREDITEDSECONDS";
    // A missing figure counts as 0 on either side, so an exploration with no credit before and 600
    // after gives 600 taken.
    const int64_t taken = a.Dev().Number(credited).value_or(0) - a.DevBefore().Number(credited).value_or(0);
    if (a.DevRead() && taken <= 0) a.Fail("the server took no time off exploration " + index);
    // Looks for the same exploration by number, since the first running slot could be another one.
    // If it is no longer running there is no time to read, and the check below fails.
    const std::optional<int64_t> left = LeftShown(RunningSlot(a, index));
    // The clock runs on meanwhile: the time shown drops by at least what was taken off.
    const int64_t before = std::stoll(a.m_Kept["left"]);
    // With 3723 before and 600 taken, 3120 left passes (a drop of 603) and 3200 fails (523).
    if (!left || before - *left < taken) a.Fail("exploration " + index + " does not show the time taken off");
    const std::string shown =
        left ? std::to_string(before) + " s left -> " + std::to_string(*left) + " s" : "no time left shown";
    // Left empty when the server's data was not read, so the item check is skipped and the report
    // prints "?" for the count.
    const std::optional<int64_t> held =
        a.DevRead() ? std::optional<int64_t>(a.Dev().ItemCount(item)) : std::nullopt;
    const std::optional<int64_t> had =
        a.DevRead() ? std::optional<int64_t>(a.DevBefore().ItemCount(item)) : std::nullopt;
    if (held && had && *held != *had - 1) a.Fail("the server did not take one item " + std::to_string(item));
    return "exploration " + index + " " + shown + " (server took " + std::to_string(taken) +
           " s off), item " + std::to_string(item) + " " + (held ? std::to_string(*held) : "?") + " held";
}

// The last tap sends the request, so it must follow ChooseOne, which sets the amount.
const journey::Actions kExploration("exploration", 26,
                                    {
                                        {"exploration time reduction",
                                         "ZGS_EXPLORE_REDUCETIME",
                                         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnExplore"); },
                                          PressReducetime, ChooseOne,
                                          [](Act& a) { return a.Tap("Reqreducetime"); }},
                                         ShowsReduced},
                                    });

}  // namespace
