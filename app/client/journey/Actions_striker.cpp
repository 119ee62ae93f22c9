// The striker screens' actions, through the fleet hub's striker list.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/screens/striker/csStrikerAwakenView.h"
#include "game/screens/striker/csStrikerAwakenquestion.h"
#include "game/screens/striker/csStrikerRankupview.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/ui/csStrikericon.h"

namespace {

using journey::Act;

// The first striker of the list, pressed: its screen opens.
bool OpenFirstStriker(Act& a) {
    // The chain starts here for all three striker actions: this step keeps the striker under
    // "striker", and the checks that run after the request read that key to find the same striker
    // on the server.
    auto* list = a.Shown<csStrikerlist>();
    if (!list) return a.Fail("the striker list does not open");
    for (csStrikericon* icon : list->GridIcons()) {
        // A grid icon with no positive unique index stands for no owned striker. Were it pressed,
        // the kept index would name nothing in the server's FLEET.STRIKERS.
        if (icon->m_Mystrikerdata.m_iUniqindex <= 0) continue;
        a.m_Kept["striker"] = std::to_string(icon->m_Mystrikerdata.m_iUniqindex);
        return a.Tap(icon->gameObject());
    }
    return a.Fail("no striker in the list");
}

std::string ShowsStrikerLocked(Act& a) {
    const std::string striker = a.m_Kept["striker"];
    auto* view = a.Shown<csStrikerSetting>();
    // A view that is not shown, or one without its toggle, counts as not locked, so the check
    // fails instead of reading through null.
    const bool on = view && view->m_tglNoexp && view->m_tglNoexp->isOn();
    if (!on) a.Fail("the lock toggle is not on");
    // A striker missing from the server's player reads as 0 and fails just like an unlocked one.
    // Without a server read this half is skipped and the toggle alone decides.
    if (a.DevRead() && a.Dev().Number("FLEET.STRIKERS[UNIQINDEX=" + striker + "].LOCK").value_or(0) != 1)
        a.Fail("the server did not lock striker " + striker);
    return "striker " + striker + (on ? " locked" : " not locked") + (a.DevRead() ? " (server: locked)" : "");
}

// The ladder's next step, its rank-up pressed (the other rows are covered).
bool RankupNext(Act& a) {
    auto* view = a.Shown<csStrikerRankupview>();
    eng::GameObject* rows = view ? view->m_tfRankupitemParent.get() : nullptr;
    if (!rows) return a.Fail("the rank-up ladder does not open");
    // The striker's own rank mark, on the ladder's first row.
    eng::GameObject* first = rows->childCount() > 0 ? rows->GetChild(0) : nullptr;
    // The rank has to be kept before the press, since ShowsRankedUp compares the result's mark
    // with it. The whole drawn text is kept, prefix included.
    a.m_Kept["rank"] = first ? Act::Drawn(first, "Content/Strikerinfo/Rank") : std::string();
    if (a.m_Kept["rank"].empty()) return a.Fail("the ladder draws no rank of the striker");
    for (int i = 0; i < rows->childCount(); ++i) {
        auto* row = rows->GetChild(i)->GetComponent<csStrikerrankupitem>();
        eng::GameObject* button = row ? row->m_btnRankup.get() : nullptr;
        eng::GameObject* cover = button ? button->FindChild("disable") : nullptr;
        // A row counts as open when its button has a "disable" child and that child is switched
        // off. A button without such a child is passed over too, as nothing then tells whether the
        // step is open.
        if (button && cover && !cover->activeSelf()) return a.Tap(button);
    }
    return a.Fail("no step of the ladder can be pressed (rank " + a.m_Kept["rank"] + ")");
}

std::string ShowsRankedUp(Act& a) {
    const std::string striker = a.m_Kept["striker"];
    auto* view = a.Shown<csStrikerRankupview>();
    const bool result =
        view && view->m_RankupResult && view->m_RankupResult->gameObject()->activeInHierarchy();
    // Leaving here is needed, not just failing: the lines below read through view and its result,
    // and either may be null.
    if (!result) {
        a.Fail("no rank-up result is shown");
        return "no result";
    }
    // The result draws the striker's rank mark ("Rank C+").
    const std::string drawn =
        Act::Drawn(view->m_RankupResult->gameObject(), "Strikerrankupitem/Content/Strikerinfo/Rank");
    // Dropping the five characters of "Rank " leaves the bare rank, "C+" for "Rank C+", which is
    // the form compared with the server's RANK. A text without that prefix leaves nothing and
    // fails.
    const std::string now = drawn.starts_with("Rank ") ? drawn.substr(5) : std::string();
    if (now.empty()) a.Fail("the result draws no rank (\"" + drawn + "\")");
    // Both sides are whole drawn texts, so this compares "Rank C" with "Rank C+" and not the bare
    // rank in now.
    if (drawn == a.m_Kept["rank"]) a.Fail("the result still draws " + drawn);
    const auto held = a.Dev().Text("FLEET.STRIKERS[UNIQINDEX=" + striker + "].RANK");
    // held is optional, and an empty one is unequal to any text, so a striker the server does not
    // hold fails here as "none".
    if (a.DevRead() && held != now) a.Fail("the server holds rank " + held.value_or("none"));
    return "striker " + striker + " \"" + a.m_Kept["rank"] + "\" -> \"" + drawn + "\"" +
           (a.DevRead() ? " (server " + held.value_or("none") + ")" : "");
}

// The picker's first striker other than the one awakened, not locked, chosen.
bool PickMaterial(Act& a) {
    auto* picker = a.Shown<csStrikerAwakenquestion>();
    if (!picker) return a.Fail("the awakening's picker does not open");
    const std::string striker = a.m_Kept["striker"];
    // The newest striker is given: the older ones are fed and rested by other actions.
    csStrikericon* given = nullptr;
    for (csStrikericon* icon : picker->GridIcons()) {
        const ZGS_MYSTRIKER& r = icon->m_Mystrikerdata;
        // Left out are icons without a striker, the striker being awakened and locked ones. With
        // 4, 7, 9 and a locked 11 on the grid and 9 being awakened, 4 and 7 remain and 7 is given.
        if (r.m_iUniqindex <= 0 || std::to_string(r.m_iUniqindex) == striker || r.m_iLock == 1) continue;
        if (!given || r.m_iUniqindex > given->m_Mystrikerdata.m_iUniqindex) given = icon;
    }
    if (!given) return a.Fail("no striker to give for the awakening");
    // ShowsAwakened looks this index up on the server to see that the given striker is gone, so it
    // is kept before the tap.
    a.m_Kept["material"] = std::to_string(given->m_Mystrikerdata.m_iUniqindex);
    return a.Tap(given->gameObject());
}

std::string ShowsAwakened(Act& a) {
    const std::string striker = a.m_Kept["striker"], material = a.m_Kept["material"];
    auto* view = a.Shown<csStrikerAwakenView>();
    const bool result =
        view && view->m_AwakenResult && view->m_AwakenResult->gameObject()->activeInHierarchy();
    if (!result) a.Fail("no awakening result is shown");
    const auto held = a.Dev().Number("FLEET.STRIKERS[UNIQINDEX=" + striker + "].AWAKEN");
    const auto before = a.DevBefore().Number("FLEET.STRIKERS[UNIQINDEX=" + striker + "].AWAKEN");
    // The step must rise above the one read before the action. A missing value counts as 0 on
    // either side, so a first awakening goes from 0 to 1 and passes.
    if (a.DevRead() && held.value_or(0) <= before.value_or(0)) a.Fail("the server's awakening did not move");
    // Looking an entry up by its own UNIQINDEX gives a number as long as the entry exists, so a
    // value here means the material was not used up.
    if (a.DevRead() && a.Dev().Number("FLEET.STRIKERS[UNIQINDEX=" + material + "].UNIQINDEX"))
        a.Fail("the server still holds the given striker " + material);
    // The result draws the bonuses of the step reached: the ladder's row of that step number.
    const std::string got =
        result ? Act::Drawn(view->m_AwakenResult->gameObject(), "Strikertable/Content/Attack") : "";
    std::string step;
    if (eng::GameObject* rows = view ? view->m_tfAwakenparent.get() : nullptr)
        for (int i = 0; i < rows->childCount(); ++i)
            if (Act::Figure(Act::Drawn(rows->GetChild(i), "Content/Awakennum")) == held)
                step = Act::Drawn(rows->GetChild(i), "Content/Attack");
    // The test for an empty text comes first because two blanks would be equal: a result that
    // draws nothing must not pass against a ladder step that was not found.
    if (got.empty() || got != step)
        a.Fail("the result draws \"" + got + "\", the ladder's step " + std::to_string(held.value_or(0)) +
               " \"" + step + "\"");
    return "striker " + striker + " awakened to step " + std::to_string(held.value_or(0)) +
           " on the server, the result draws \"" + got + "\", striker " + material + " given";
}

// Each row gives a name, the request, the steps in order and the closing check. OpenFirstStriker
// has to stand before PickMaterial and the checks, which read the striker it kept.
const journey::Actions kStriker(
    "striker", 20,
    {
        {"striker lock",
         "ZGS_LOCK_MYSTRIKER",
         {[](Act& a) { return a.Tap("Bottommenu/btnFleet"); },
          [](Act& a) { return a.Tap("Rightframe/Rightgroup/Strikerlistcell/Strikerlist"); }, OpenFirstStriker,
          [](Act& a) { return a.Tap("Lock"); }},
         ShowsStrikerLocked},
        {"striker rank-up",
         "ZGS_RANKUP_MYSTRIKER",
         {[](Act& a) { return a.Tap("Bottommenu/btnFleet"); },
          [](Act& a) { return a.Tap("Rightframe/Rightgroup/Strikerlistcell/Strikerlist"); }, OpenFirstStriker,
          [](Act& a) { return a.Tap("Rankup"); }, RankupNext},
         ShowsRankedUp},
        {"striker awakening",
         "ZGS_STRIKER_AWAKEN",
         {[](Act& a) { return a.Tap("Bottommenu/btnFleet"); },
          [](Act& a) { return a.Tap("Rightframe/Rightgroup/Strikerlistcell/Strikerlist"); }, OpenFirstStriker,
          [](Act& a) { return a.Tap("Awaken"); },
          [](Act& a) { return a.Tap("Awakentable/Viewport/Content/Strikerawakentable"); }, PickMaterial,
          [](Act& a) { return a.Tap("Start"); }},
         ShowsAwakened},
    });

}  // namespace
