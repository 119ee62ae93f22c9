// The parts screens' actions: a re-roll, a lock, a dismantling and a tier-up, each through the
// fleet hub's parts list.
#include <cstdio>
#include <optional>
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/screens/parts/csPartsView.h"
#include "game/screens/parts/csPartsdroplist.h"
#include "game/screens/parts/csPartslist.h"
#include "game/screens/parts/csRerollparts.h"
#include "game/ui/csPartsicon.h"

namespace {

using journey::Act;

// Parts of the development player: one out of every team for the re-roll and the lock, another
// for the dismantling.
constexpr int32_t kRerolled = 403;
// A part of its own, since the dismantling removes it, while the re-roll, the lock and the tier-up
// all open kRerolled and need it still in the list.
constexpr int32_t kDismantled = 404;
// The item index under which the server's counts are read before and after the re-roll, to see
// that it was paid for.
constexpr int32_t kBoostmoney = 8;
// The spare engines of the re-rolled part's tier and shape that its tier-up takes.
constexpr int32_t kMaterials[] = {405, 406, 407};

// The second button is pressed only once the first press has worked, so a missing hub tab ends the
// step there.
bool OpenPartslist(Act& a) {
    if (!a.Tap("Bottommenu/btnFleet")) return false;
    return a.Tap("Rightframe/Rightgroup/Partsmanagecell/Partsmanage");
}

// The part's icon in the list, pressed: its screen opens.
bool OpenPart(Act& a, int32_t uniq) {
    // Works on the list that OpenPartslist brought up, so it has to follow that step.
    auto* list = a.Shown<csPartslist>();
    if (!list) return a.Fail("the parts list does not open");
    csPartsicon* icon = list->FindPlacedIcon(uniq);
    if (!icon) return a.Fail("part " + std::to_string(uniq) + " is not in the list");
    return a.Tap(icon->gameObject());
}

// Picks the part by its unique index, not by its place in the server's list. The key is appended
// as it stands and may carry an index of its own: 403 with "TIER[0]" gives
// "FLEET.PARTS[UNIQINDEX=403].TIER[0]".
std::string PartPath(int32_t uniq, const char* key) {
    return "FLEET.PARTS[UNIQINDEX=" + std::to_string(uniq) + "]." + key;
}

// Every open option re-rolled; the screen reveals them one by one before it can be left.
bool ConfirmReroll(Act& a) {
    auto* reroll = a.Shown<csRerollparts>();
    if (!reroll) return a.Fail("the re-roll screen does not open");
    // Both texts are read before the press on Confirm, because the same two places draw the new
    // option and the remaining money afterwards. ShowsRerolled compares against them.
    a.m_Kept["option"] = Act::Drawn(reroll->gameObject(), "Stat0/Text");
    a.m_Kept["held"] = Act::Drawn(reroll->gameObject(), "Mine");
    // The condition holds a Ref of its own instead of the raw pointer and tests it before reading
    // the flag. An empty Ref leaves the condition false, so a vanished screen does not pass for a
    // finished reveal.
    eng::Ref<csRerollparts> shown(reroll);
    a.Until([shown] { return shown && !shown->m_bRerolling; }, 10.f, "the re-roll's reveal");
    return a.Tap("Confirm");
}

// Compares the option kept by ConfirmReroll, the one drawn now and the server's value. Apart from
// a missing screen, a failed check does not end the method, so one run can report several
// failures.
std::string ShowsRerolled(Act& a) {
    auto* reroll = a.Shown<csRerollparts>();
    if (!reroll) {
        a.Fail("the re-roll screen is gone");
        return "no re-roll screen";
    }
    // The first option as the screen draws it, before and after: the re-roll changed it.
    const std::string option = Act::Drawn(reroll->gameObject(), "Stat0/Text");
    std::string shown =
        "part " + std::to_string(kRerolled) + " option \"" + a.m_Kept["option"] + "\" -> \"" + option + "\"";
    // An empty text has a check of its own because it would differ from the kept option and so
    // pass the next one.
    if (option.empty()) a.Fail("the re-roll screen draws no first option");
    if (option == a.m_Kept["option"]) a.Fail("the re-rolled option draws as before");
    // The value drawn ("+5%") is the one the server now holds.
    if (const std::optional<double> value = a.Dev().Real(PartPath(kRerolled, "OPTIONVALUES[0]"))) {
        // %g drops trailing zeros, which matches the way the screen writes the value: 5.0 becomes
        // "+5" and 2.5 becomes "+2.5". The percent sign stays out, as the text is only searched
        // for the figure.
        char figure[32];
        std::snprintf(figure, sizeof figure, "+%g", *value);
        // One past the start skips the plus sign, so "+5" is reported as 5.
        shown += " (server " + std::string(figure + 1) + ")";
        if (option.find(figure) == std::string::npos)
            a.Fail("the re-rolled option draws \"" + option + "\", the server holds the value " +
                   (figure + 1));
    } else if (a.DevRead()) {
        // A missing value counts against the part only when the server's data was read at all;
        // without it the drawn texts are the whole check.
        a.Fail("the server's part " + std::to_string(kRerolled) + " has no first option's value");
    }
    // The money is compared only if both texts gave a number. It has to fall: 500 to 480 passes,
    // 500 to 500 fails.
    const auto held = Act::Figure(Act::Drawn(reroll->gameObject(), "Mine"));
    const auto heldBefore = Act::Figure(a.m_Kept["held"]);
    if (held && heldBefore && *held >= *heldBefore) a.Fail("the boost money drawn did not go down");
    if (a.DevRead() && a.Dev().ItemCount(kBoostmoney) >= a.DevBefore().ItemCount(kBoostmoney))
        a.Fail("the re-roll cost nothing");
    return shown + ", " + a.Same("boost money", held, a.Dev().ItemCount(kBoostmoney));
}

std::string ShowsLocked(Act& a) {
    auto* view = a.Shown<csPartsView>();
    // A missing screen or toggle counts as not locked and fails below like a toggle that is off.
    const bool on = view && view->m_tglLock && view->m_tglLock->isOn();
    std::string shown = "part " + std::to_string(kRerolled) + (on ? " locked" : " not locked");
    if (!on) a.Fail("the lock toggle is not on");
    // A LOCK field the server does not give reads as 0 and fails like an unlocked part.
    if (a.DevRead() && a.Dev().Number(PartPath(kRerolled, "LOCK")).value_or(0) != 1)
        a.Fail("the server did not lock part " + std::to_string(kRerolled));
    return shown + (a.DevRead() ? " (server: locked)" : "");
}

bool PickDismantled(Act& a) {
    auto* drop = a.Shown<csPartsdroplist>();
    if (!drop) return a.Fail("the dismantle screen does not open");
    // Searched in the dismantle screen's own list, which the press on "Dropparts" opened, not in
    // the parts list behind OpenPart.
    csPartsicon* icon = drop->FindPlacedIcon(kDismantled);
    if (!icon) return a.Fail("part " + std::to_string(kDismantled) + " is not offered to dismantle");
    return a.Tap(icon->gameObject());
}

std::string ShowsDismantled(Act& a) {
    std::string shown = "part " + std::to_string(kDismantled);
    auto* list = a.Shown<csPartslist>();
    const bool listed = list && list->FindPlacedIcon(kDismantled) != nullptr;
    shown += listed ? " still listed" : " gone";
    if (listed) a.Fail("the dismantled part is still in the list");
    // Only whether the field exists counts here, not its number: any value means the part is still
    // held.
    if (a.DevRead() && a.Dev().Number(PartPath(kDismantled, "UNIQINDEX")))
        a.Fail("the server still holds part " + std::to_string(kDismantled));
    // Gold has to rise: 1000 to 1050 passes, 1000 to 1000 fails. These are optionals, and an empty
    // one orders below every number, so gold missing after the action fails too.
    if (a.DevRead() && a.Dev().Number("GOLD") <= a.DevBefore().Number("GOLD"))
        a.Fail("the dismantling gave no gold");
    return shown + ", gold " + std::to_string(a.Dev().Number("GOLD").value_or(0)) + " on the server";
}

// The detail's level-up opens the tier-up panel; its auto-select picks the materials.
bool PickMaterials(Act& a) {
    auto* view = a.Shown<csPartsView>();
    if (!view || !view->m_btnLevelsup) return a.Fail("the part's screen does not open");
    // Kept before the level-up is pressed, as the old tier cannot be read once the tier-up has
    // gone through.
    a.m_Kept["tier"] = Act::Drawn(view->gameObject(), "Content/Tierimg");
    if (!a.Tap(view->m_btnLevelsup->gameObject())) return false;
    return a.Tap("Content/Partslistpan/Autoselect");
}

bool StartTierup(Act& a) {
    auto* view = a.Shown<csPartsView>();
    eng::GameObject* ready =
        view && view->m_btnTierupbutton ? view->m_btnTierupbutton->FindChild("enable") : nullptr;
    // The button's "enable" child is what tells that the auto-select found enough; without this
    // check the press could go to a button that does nothing.
    if (!ready || !ready->activeSelf()) return a.Fail("the auto-select leaves the tier-up not ready");
    if (!a.Tap(view->m_btnTierupbutton.get())) return false;
    // The success plays before the screen shows the new tier.
    eng::Ref<csPartsView> shown(view);
    a.Until([shown] { return shown && !shown->m_bRequesting; }, 10.f, "the tier-up's success");
    return true;
}

std::string ShowsTieredUp(Act& a) {
    auto* view = a.Shown<csPartsView>();
    if (!view) {
        a.Fail("the part's screen is gone");
        return "no part screen";
    }
    // The tier mark draws "Tier N" and the tier's name.
    const std::string drawn = Act::Drawn(view->gameObject(), "Content/Tierimg");
    // An empty mark is tested by name, since it would otherwise differ from the kept tier and pass
    // as a new one.
    if (drawn.empty() || drawn == a.m_Kept["tier"]) a.Fail("the part's screen shows its old tier");
    // A number is taken only from a text that starts with "Tier "; digits in any other text must
    // not pass for a tier.
    const std::optional<int64_t> tier = drawn.starts_with("Tier ") ? Act::Figure(drawn) : std::nullopt;
    std::string gone;
    // Each material is checked separately, so the failure names the one that was not used up.
    for (int32_t m : kMaterials) {
        if (a.DevRead() && a.Dev().Number(PartPath(m, "UNIQINDEX")))
            a.Fail("the server still holds material " + std::to_string(m));
        gone += " " + std::to_string(m);
    }
    return "part " + std::to_string(kRerolled) + " \"" + a.m_Kept["tier"] + "\" -> \"" + drawn + "\", " +
           a.Same("tier", tier, a.Dev().Number(PartPath(kRerolled, "TIER[0]"))) + ", materials" + gone +
           " taken";
}

// Every entry starts at OpenPartslist, and its steps must stay in this order, as each looks for
// the screen or button the one before brought up. The function after the steps checks the outcome.
const journey::Actions kParts(
    "parts", 20,
    {
        {"parts re-roll",
         "ZGS_REROLL_PARTS",
         {OpenPartslist, [](Act& a) { return OpenPart(a, kRerolled); },
          [](Act& a) { return a.Tap("Content/Reroll"); }, ConfirmReroll},
         ShowsRerolled},
        {"parts lock",
         "ZGS_LOCK_PARTS",
         {OpenPartslist, [](Act& a) { return OpenPart(a, kRerolled); },
          [](Act& a) { return a.Tap("Content/Lock"); }},
         ShowsLocked},
        {"parts dismantle",
         "ZGS_DROP_PARTS",
         {OpenPartslist, [](Act& a) { return a.Tap("Dropparts"); }, PickDismantled,
          [](Act& a) { return a.Tap("Start"); }, [](Act& a) { return a.Tap("OK"); }},
         ShowsDismantled},
        {"parts tier-up",
         "ZGS_TIERUP_PARTS",
         {OpenPartslist, [](Act& a) { return OpenPart(a, kRerolled); }, PickMaterials, StartTierup},
         ShowsTieredUp},
    });

}  // namespace
