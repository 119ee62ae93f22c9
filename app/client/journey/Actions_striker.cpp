// The striker screens' actions, through the fleet hub's striker list.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/ui/csStrikericon.h"

namespace {

using journey::Act;

// The first striker of the list, pressed: its screen opens.
bool OpenFirstStriker(Act& a) {
    auto* list = a.Shown<csStrikerlist>();
    if (!list) return a.Fail("the striker list does not open");
    for (csStrikericon* icon : list->GridIcons()) {
        if (icon->m_Mystrikerdata.m_iUniqindex <= 0) continue;
        a.m_Kept["striker"] = std::to_string(icon->m_Mystrikerdata.m_iUniqindex);
        return a.Tap(icon->gameObject());
    }
    return a.Fail("no striker in the list");
}

std::string ShowsStrikerLocked(Act& a) {
    const std::string striker = a.m_Kept["striker"];
    auto* view = a.Shown<csStrikerSetting>();
    const bool on = view && view->m_tglNoexp && view->m_tglNoexp->isOn();
    if (!on) a.Fail("the lock toggle is not on");
    if (a.DevRead() && a.Dev().Number("FLEET.STRIKERS[UNIQINDEX=" + striker + "].LOCK").value_or(0) != 1)
        a.Fail("the server did not lock striker " + striker);
    return "striker " + striker + (on ? " locked" : " not locked") + (a.DevRead() ? " (server: locked)" : "");
}

const journey::Actions kStriker("striker", 20,
                                {
                                    {"striker lock",
                                     "ZGS_LOCK_MYSTRIKER",
                                     {[](Act& a) { return a.Tap("Bottommenu/btnFleet"); },
                                      [](Act& a) {
                                          return a.Tap("Rightframe/Rightgroup/Strikerlistcell/Strikerlist");
                                      },
                                      OpenFirstStriker, [](Act& a) { return a.Tap("Lock"); }},
                                     ShowsStrikerLocked},
                                });

}  // namespace
