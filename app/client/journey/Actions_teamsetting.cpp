// The fleet team screen's actions: an operator placed into an empty slot of TEAM 1 by taps, and
// the team saved by the screen's exit.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "game/screens/operator/csOperatorSetting.h"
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

// An owned operator outside TEAM 1 (one in no team first), its list icon pressed.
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
            if (!InTeam(um->m_Myteams[0], m) && (anywhere || !elsewhere)) pick = op;
        }
    if (!pick) return a.Fail("every operator stands in TEAM 1");
    a.m_Kept["operator"] = std::to_string(pick->m_Myoperatordata.m_iUniqindex);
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
    return a.Same(what, shown, a.Dev().Number("FLEET.TEAMS[0].OPERATORS[" + std::to_string(j) + "]"));
}

const journey::Actions kTeamsetting("teamsetting", 40,
                                    {
                                        {"team save",
                                         "ZGS_CHANGE_MYTEAMS",
                                         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); },
                                          PickOperator, ReleaseElsewhere, PickAgain, EquipUnlessLifted,
                                          TapEmptySlot, Leave, OpenAgain, SettleAgain},
                                         ShowsSaved},
                                    });

}  // namespace
