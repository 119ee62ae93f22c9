// The spaceship screens' actions: an owned ship levelled up from its detail, opened from the team
// screen's ship list.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csSpaceshipicon.h"

namespace {

using journey::Act;

// The ship list's tab of the team screen, once its lists stand.
bool ShipTab(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    if (!screen->m_bInitialized) {
        a.Again();
        return true;
    }
    return a.Tap("Tab2");
}

// The owned ship of the lowest level, its list icon pressed (its detail opens).
bool PickShip(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    csSpaceshipicon* pick = nullptr;
    for (const auto& ref : screen->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex > 0 &&
            (!pick || ship->m_Myspaceshipdata.m_iLevel < pick->m_Myspaceshipdata.m_iLevel))
            pick = ship;
    if (!pick) return a.Fail("the team screen lists no owned ship");
    a.m_Kept["ship"] = std::to_string(pick->m_Myspaceshipdata.m_iUniqindex);
    return a.Tap(pick->gameObject());
}

bool LevelUp(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    if (!detail || !detail->m_btnLevelup) return a.Fail("the ship's detail does not open");
    return a.Tap(detail->m_btnLevelup.get());
}

std::string ShowsLevel(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    const std::string& ship = a.m_Kept["ship"];
    if (!detail) {
        a.Fail("the ship's detail does not show after the level-up");
        return "no detail";
    }
    const std::optional<int64_t> level =
        detail->m_strLevel ? Act::Figure(detail->m_strLevel->text()) : std::nullopt;
    const std::string path = "FLEET.SPACESHIPS[UNIQINDEX=" + ship + "].LEVEL";
    if (a.DevRead() && a.DevBefore().Number(path) == a.Dev().Number(path))
        a.Fail("the server's ship " + ship + " kept its level");
    return a.Same("ship " + ship + " level", level, a.Dev().Number(path));
}

const journey::Actions kSpaceship("spaceship", 45,
                                  {
                                      {"spaceship level-up",
                                       "ZGS_SPACESHIP_LEVELUP",
                                       {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab,
                                        PickShip, LevelUp},
                                       ShowsLevel},
                                  });

}  // namespace
