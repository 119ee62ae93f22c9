// The spaceship screens' actions, from the team screen's ship list: an owned ship levelled up from
// its detail and set back to level 1 (the level reset); a piece the ship wears locked on its
// upgrade screen.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipLeveldownView.h"
#include "game/screens/spaceship/csSpaceshipequipUpgradeview.h"
#include "game/screens/spaceship/csSpaceshipequipinfo.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csItemrecvPopup.h"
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

// The owned ship of the lowest level above 1, its list icon pressed.
bool PickLevelledShip(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    csSpaceshipicon* pick = nullptr;
    for (const auto& ref : screen->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex > 0 && ship->m_Myspaceshipdata.m_iLevel > 1 &&
            (!pick || ship->m_Myspaceshipdata.m_iLevel < pick->m_Myspaceshipdata.m_iLevel))
            pick = ship;
    if (!pick) return a.Fail("no owned ship is above level 1");
    a.m_Kept["ship"] = std::to_string(pick->m_Myspaceshipdata.m_iUniqindex);
    return a.Tap(pick->gameObject());
}

bool OpenReset(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    if (!detail || !detail->m_btnDown) return a.Fail("the ship's detail does not open");
    return a.Tap(detail->m_btnDown.get());
}

bool ConfirmReset(Act& a) {
    auto* view = a.Shown<csSpaceshipLeveldownView>();
    eng::GameObject* confirm = view ? view->gameObject()->FindChild("Content/Confirm") : nullptr;
    if (!confirm) return a.Fail("the level reset does not open");
    return a.Tap(confirm);
}

std::string ShowsReset(Act& a) {
    if (!a.Shown<csItemrecvPopup>()) a.Fail("the level reset shows nothing given back");
    return ShowsLevel(a);
}

// An owned ship that wears a piece, its list icon pressed; the slot kept.
bool PickShipWearing(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    for (const auto& ref : screen->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex > 0)
            for (size_t k = 0; k < 3; ++k)
                if (const int32_t piece = ship->m_Myspaceshipdata.m_arrEquipuniqindexes[k]; piece > 0) {
                    a.m_Kept["slot"] = std::to_string(k + 1);
                    a.m_Kept["piece"] = std::to_string(piece);
                    return a.Tap(ship->gameObject());
                }
    return a.Fail("no owned ship wears a piece");
}

bool OpenSlot(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    eng::GameObject* cell = detail && detail->m_objEquipback
                                ? detail->m_objEquipback->FindChild("GameItemitem" + a.m_Kept["slot"])
                                : nullptr;
    if (!cell) return a.Fail("the ship's detail shows no slot " + a.m_Kept["slot"]);
    return a.Tap(cell);
}

bool OpenUpgrade(Act& a) {
    auto* info = a.Shown<csSpaceshipequipinfo>();
    eng::GameObject* upgrade = info ? info->gameObject()->FindChild("Content/Upgrade") : nullptr;
    if (!upgrade) return a.Fail("the piece's detail does not open");
    return a.Tap(upgrade);
}

bool FlipLock(Act& a) {
    auto* view = a.Shown<csSpaceshipequipUpgradeview>();
    if (!view || !view->m_tglLock) return a.Fail("the piece's upgrade screen does not open");
    a.m_Kept["locked"] = view->m_tglLock->isOn() ? "1" : "0";
    return a.Tap(view->m_tglLock->gameObject());
}

std::string ShowsLock(Act& a) {
    auto* view = a.Shown<csSpaceshipequipUpgradeview>();
    const std::string& piece = a.m_Kept["piece"];
    if (!view || !view->m_tglLock) {
        a.Fail("the upgrade screen does not show after the lock");
        return "no upgrade screen";
    }
    const int64_t shown = view->m_tglLock->isOn() ? 1 : 0;
    if (std::to_string(shown) == a.m_Kept["locked"])
        a.Fail("the lock toggle of piece " + piece + " did not change");
    return a.Same("piece " + piece + " lock", shown,
                  a.Dev().Number("FLEET.SPACESHIPEQUIPS[UNIQINDEX=" + piece + "].LOCK"));
}

const journey::Actions kSpaceship("spaceship", 45,
                                  {
                                      {"spaceship level-up",
                                       "ZGS_SPACESHIP_LEVELUP",
                                       {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab,
                                        PickShip, LevelUp},
                                       ShowsLevel},
                                      {"spaceship level reset",
                                       "ZGS_REFUND_SPACESHIP",
                                       {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab,
                                        PickLevelledShip, OpenReset, ConfirmReset},
                                       ShowsReset},
                                      {"spaceship piece lock",
                                       "ZGS_LOCK_SPACESHIPEQUIP",
                                       {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab,
                                        PickShipWearing, OpenSlot, OpenUpgrade, FlipLock},
                                       ShowsLock},
                                  });

}  // namespace
