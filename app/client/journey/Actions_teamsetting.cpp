// The team screens' actions: an operator placed into an empty slot of TEAM 1 by taps, and the team
// saved by the screen's exit; the arenas' team screens alike, each saved by its exit.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/teamsetting/csArena3on3Teamsetting.h"
#include "game/screens/teamsetting/csArenaTeamscreen.h"
#include "game/screens/teamsetting/csPvpsolosetting.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamsettingRules.h"

namespace {

using journey::Act;

// The fleet team screen, none while its lists are still built (the step is then looked at again
// after a rest).
csBattleshipsetting* TeamScreen(Act& a, bool& building) {
    auto* screen = a.Shown<csBattleshipsetting>();
    building = screen && !screen->m_bInitialized;
    if (building) a.Again();
    return building ? nullptr : screen;
}

// A team slot draws the operator the list drew when it was picked (its name, rank and stars).
std::string SlotDraws(Act& a, const csOperatoricon* icon) {
    const std::string drawn =
        icon && icon->gameObject()->activeSelf() ? Act::Drawn(icon->gameObject()) : std::string();
    if (drawn.empty() || drawn != a.m_Kept["operator drawn"])
        a.Fail("the slot draws \"" + drawn + "\", the list drew \"" + a.m_Kept["operator drawn"] + "\"");
    return "the slot draws \"" + drawn + "\"";
}

bool InTeam(const csTeamloadout& team, int32_t myindex) {
    for (int32_t id : team.m_iOperatorids)
        if (id == myindex) return true;
    return false;
}

csOperatoricon* ListOperator(csBattleshipsetting& screen, int32_t myindex) {
    for (const auto& ref : screen.m_lstUniticons[0])
        if (auto* op = dynamic_cast<csOperatoricon*>(ref.get());
            op && op->m_Myoperatordata.m_iUniqindex == myindex)
            return op;
    return nullptr;
}

// An owned operator outside TEAM 1 and out of the healing room (one in no team first), its list
// icon pressed.
bool PickOperator(Act& a) {
    bool building = false;
    csBattleshipsetting* screen = TeamScreen(a, building);
    if (building) return true;
    if (!screen) return a.Fail("the team screen does not open");
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (!um) return a.Fail("no player state");
    csOperatoricon* pick = nullptr;
    for (const bool anywhere : {false, true})
        for (const auto& ref : screen->m_lstUniticons[0]) {
            auto* op = dynamic_cast<csOperatoricon*>(ref.get());
            if (pick || !op ||
                op->m_Myoperatordata.m_iOperatorindex == csTeamsettingRules::kPlaceholderOperator)
                continue;
            const int32_t m = op->m_Myoperatordata.m_iUniqindex;
            const bool elsewhere = InTeam(um->m_Myteams[1], m) || InTeam(um->m_Myteams[2], m);
            if (!InTeam(um->m_Myteams[0], m) && !um->m_hashMyhealoperators.contains(m) &&
                (anywhere || !elsewhere))
                pick = op;
        }
    if (!pick) return a.Fail("every operator stands in TEAM 1 or lies in the healing room");
    a.m_Kept["operator"] = std::to_string(pick->m_Myoperatordata.m_iUniqindex);
    a.m_Kept["operator drawn"] = Act::Drawn(pick->gameObject());
    return a.Tap(pick->gameObject());
}

bool PressEquip(Act& a) {
    auto* detail = a.Shown<csOperatorSetting>();
    if (!detail || !detail->m_btnEquip)
        return a.Fail("the operator's detail does not open from the team screen");
    return a.Tap(detail->m_btnEquip.get());
}

// An operator standing in another team is taken out of it first (its detail's button releases it),
// then chosen again.
bool ReleaseElsewhere(Act& a) {
    auto* detail = a.Shown<csOperatorSetting>();
    if (!detail) return a.Fail("the operator's detail does not open from the team screen");
    if (!detail->m_bInteam) return true;
    a.m_Kept["released"] = "1";
    return PressEquip(a);
}

bool PickAgain(Act& a) {
    if (a.m_Kept["released"].empty()) return true;
    csBattleshipsetting* screen = a.Shown<csBattleshipsetting>();
    csOperatoricon* op = screen ? ListOperator(*screen, std::stoi(a.m_Kept["operator"])) : nullptr;
    if (!op) return a.Fail("the released operator's list icon is gone");
    return a.Tap(op->gameObject());
}

bool EquipUnlessLifted(Act& a) {
    const csBattleshipsetting* screen = a.Shown<csBattleshipsetting>();
    if (screen && screen->m_objBlackback && screen->m_objBlackback->activeSelf()) return true;
    return PressEquip(a);
}

// The first empty operator slot lifted for the choice.
bool TapEmptySlot(Act& a) {
    csBattleshipsetting* screen = a.Shown<csBattleshipsetting>();
    eng::GameObject* backdrop = screen ? screen->m_objBlackback.get() : nullptr;
    if (!backdrop || !backdrop->activeSelf()) return a.Fail("the equip button lifts no slot");
    for (int i = 0; i < backdrop->childCount(); ++i) {
        eng::GameObject* slot = backdrop->GetChild(i);
        eng::GameObject* face = slot->FindChild("Emptyslot");
        if (slot->name().rfind("Operator", 0) == 0 && face && face->activeInHierarchy()) {
            a.m_Kept["slot"] = slot->name().substr(8);
            return a.Tap(face);
        }
    }
    return a.Fail("no empty operator slot is open in TEAM 1");
}

bool Leave(Act& a) {
    csBattleshipsetting* screen = a.Shown<csBattleshipsetting>();
    eng::GameObject* exit = screen ? screen->gameObject()->FindChild("Exit") : nullptr;
    if (!exit) return a.Fail("the team screen shows no exit");
    return a.Tap(exit);
}

bool OpenAgain(Act& a) {
    if (a.Shown<csBattleshipsetting>()) return a.Fail("the team screen stays open after its save");
    return a.Tap("Lobby/Rightmenu/btnUnits");
}

bool SettleAgain(Act& a) {
    bool building = false;
    if (!TeamScreen(a, building) && !building) return a.Fail("the team screen does not open again");
    return true;
}

// The slot the operator went into, as the team screen opened again shows it and the server holds it.
std::string ShowsSaved(Act& a) {
    csBattleshipsetting* screen = a.Shown<csBattleshipsetting>();
    const int32_t m = std::stoi(a.m_Kept["operator"]);
    const std::string& slot = a.m_Kept["slot"];
    const size_t j = static_cast<size_t>(std::stoi(slot) - 1);
    const csTeamsetting* panel = screen ? screen->m_Teamsetting.get() : nullptr;
    const csOperatoricon* icon = panel && j < 4 ? panel->m_Operatoricons[j].get() : nullptr;
    const int32_t shown = icon && icon->gameObject()->activeSelf() ? icon->m_Myoperatordata.m_iUniqindex : 0;
    const std::string what = "TEAM 1 slot " + slot + " operator";
    if (shown != m)
        a.Fail("TEAM 1's slot " + slot + " shows operator " + std::to_string(shown) + ", not " +
               std::to_string(m));
    return SlotDraws(a, icon) + ", " +
           a.Same(what, shown, a.Dev().Number("FLEET.TEAMS[0].OPERATORS[" + std::to_string(j) + "]"));
}

// ---- the arenas' team screens ----

// The arena team screen of its kind, none until its start-up is over (looked at again): the
// fleet screen's part of it ends first, and what the arena's own part then draws ends a pick.
template <class Screen>
Screen* ArenaScreen(Act& a, bool& building) {
    auto* screen = a.Shown<Screen>();
    building = screen && !screen->m_bListsready;
    if (building) a.Again();
    return building ? nullptr : screen;
}

bool OnPanel(const csTeamsetting& panel, int32_t myindex) {
    for (const auto& op : panel.m_Operatoricons)
        if (op && op->gameObject()->activeSelf() && op->m_Myoperatordata.m_iUniqindex == myindex) return true;
    return false;
}

// An owned operator the panel does not show and out of the healing room, its list icon pressed (the
// open slots light up).
template <class Screen>
bool PickArenaOperator(Act& a) {
    bool building = false;
    Screen* screen = ArenaScreen<Screen>(a, building);
    if (building) return true;
    const csTeamsetting* panel = screen ? screen->m_Teamsetting.get() : nullptr;
    if (!panel) return a.Fail("the arena's team screen does not open");
    const csUserManager* um = csUserManager::INSTANCE.get();
    for (const auto& ref : screen->m_lstUniticons[0]) {
        auto* op = dynamic_cast<csOperatoricon*>(ref.get());
        // an operator in a bed opens its healing popup instead of being picked
        if (!op || op->m_Myoperatordata.m_iOperatorindex == csTeamsettingRules::kPlaceholderOperator ||
            op->m_Myoperatordata.m_iUniqindex < 1 || OnPanel(*panel, op->m_Myoperatordata.m_iUniqindex) ||
            (um && um->m_hashMyhealoperators.contains(op->m_Myoperatordata.m_iUniqindex)))
            continue;
        a.m_Kept["operator"] = std::to_string(op->m_Myoperatordata.m_iUniqindex);
        a.m_Kept["operator drawn"] = Act::Drawn(op->gameObject());
        return a.Tap(op->gameObject());
    }
    return a.Fail("every owned operator stands in the arena team");
}

// An empty lit operator slot, else a lit one whose operator the pick replaces.
template <class Screen>
bool PlaceArenaOperator(Act& a) {
    Screen* screen = a.Shown<Screen>();
    const csTeamsetting* panel = screen ? screen->m_Teamsetting.get() : nullptr;
    if (!panel || !screen->m_objPickedicon)
        return a.Fail("operator " + a.m_Kept["operator"] + "'s list icon picks nothing");
    for (const bool empty : {true, false})
        for (size_t k = 0; k < 4; ++k) {
            const csOperatoricon* icon = panel->m_Operatoricons[k].get();
            if (!icon || !screen->m_bLifted[k + 1] || icon->gameObject()->activeSelf() == empty) continue;
            eng::GameObject* slot = icon->gameObject()->parent();
            eng::GameObject* face = empty && slot ? slot->FindChild("Emptyslot") : icon->gameObject();
            if (!face) continue;
            a.m_Kept["slot"] = std::to_string(k);
            return a.Tap(face);
        }
    return a.Fail("no operator slot of the arena team lights up");
}

template <class Screen>
bool LeaveArenaTeam(Act& a) {
    Screen* screen = a.Shown<Screen>();
    eng::GameObject* exit = screen ? screen->gameObject()->FindChild("Exit") : nullptr;
    if (!exit) return a.Fail("the arena's team screen shows no exit");
    return a.Tap(exit);
}

template <class Screen>
bool OpenArenaTeamAgain(Act& a) {
    if (a.Shown<Screen>()) return a.Fail("the arena's team screen stays open after its save");
    return a.Tap("Teamsetting");
}

template <class Screen>
bool SettleArenaTeam(Act& a) {
    bool building = false;
    if (!ArenaScreen<Screen>(a, building) && !building)
        return a.Fail("the arena's team screen does not open again");
    return true;
}

// The slot the operator went into, as the screen opened again shows it and the server holds it
// (`team`: the server's arena team, 0 the solo one, 1..3 the three-on-three ones).
template <class Screen>
std::string ShowsArenaTeam(Act& a, const std::string& what, int team) {
    Screen* screen = a.Shown<Screen>();
    const size_t k = static_cast<size_t>(std::stoi(a.m_Kept["slot"]));
    const int32_t m = std::stoi(a.m_Kept["operator"]);
    const csTeamsetting* panel = screen ? screen->m_Teamsetting.get() : nullptr;
    const csOperatoricon* icon = panel && k < 4 ? panel->m_Operatoricons[k].get() : nullptr;
    const int32_t shown = icon && icon->gameObject()->activeSelf() ? icon->m_Myoperatordata.m_iUniqindex : 0;
    const std::string label = what + " slot " + std::to_string(k + 1) + " operator";
    if (shown != m)
        a.Fail(what + "'s slot " + std::to_string(k + 1) + " shows operator " + std::to_string(shown) +
               ", not " + std::to_string(m));
    return SlotDraws(a, icon) + ", " +
           a.Same(label, shown,
                  a.Dev().Number("FLEET.PVPTEAMS[" + std::to_string(team) + "].OPERATORS[" +
                                 std::to_string(k) + "]"));
}

template <class Screen>
journey::Action ArenaTeamSave(const char* name, const char* request, const char* arena, const char* what,
                              int team) {
    const std::string way = arena, label = what;
    return {
        name,
        request,
        {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPvp"); },
         [way](Act& a) {
             if (way == "Solobattle" ? a.Shown<csArenasoloview>() != nullptr
                                     : a.Shown<csArena3on3view>() != nullptr)
                 return true;
             return a.Tap(way);
         },
         [](Act& a) { return a.Tap("Teamsetting"); }, PickArenaOperator<Screen>, PlaceArenaOperator<Screen>,
         LeaveArenaTeam<Screen>, OpenArenaTeamAgain<Screen>, SettleArenaTeam<Screen>},
        [label, team](Act& a) { return ShowsArenaTeam<Screen>(a, label, team); }};
}

const journey::Actions kTeamsetting(
    "teamsetting", 40,
    {
        {"team save",
         "ZGS_CHANGE_MYTEAMS",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, PickOperator, ReleaseElsewhere, PickAgain,
          EquipUnlessLifted, TapEmptySlot, Leave, OpenAgain, SettleAgain},
         ShowsSaved},
        ArenaTeamSave<csPvpsolosetting>("arena team save", "ZGS_CHANGE_PVPTEAM1", "Solobattle",
                                        "the solo arena team", 0),
        ArenaTeamSave<csArena3on3Teamsetting>("three-on-three team save", "ZGS_CHANGE_PVPTEAM3", "3on3battle",
                                              "three-on-three team 1", 1),
    });

}  // namespace
