// The home world's actions: a decoy placed on the map and its defence battle.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/results/csBattleresults.h"
#include "game/screens/homeworld/csDecoybatchview.h"
#include "game/screens/homeworld/csDecoylevelview.h"
#include "game/screens/homeworld/csMosungview.h"

namespace {

using journey::Act;

constexpr float kDecoySeconds = 200.f;
// TouchFreeArea puts this finger down and returns with it still down, and LiftAndPlace ends the
// touch. Both must name the same finger, or the press would never be released.
constexpr int kDecoyFinger = 0;

// A finger on the map over a free area's centre, where a tile lies: the map chooses the area
// nearest to the touch. Lifted by the next step.
bool TouchFreeArea(Act& a) {
    auto* map = a.Shown<csMosungview>();
    if (!map) return a.Fail("the home-world map does not open");
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return a.Fail("no camera shows the map");
    for (int32_t area = 0; area < static_cast<int32_t>(map->m_objAreas.size()); ++area) {
        const eng::GameObject* panel = map->m_objAreas[static_cast<size_t>(area)].get();
        // The null test has to come first, as the panel's position is read below. The loop goes up
        // from area 0, so the lowest-numbered area that passes both tests is the one touched.
        if (!panel || map->IsAreaBlocked(area)) continue;
        const eng::Vector3 p = panel->transform()->position();
        // The physics query takes the panel's world position, while the touch further down needs
        // the same point in screen coordinates. If the collider found there is not a tile, the
        // area is passed over and the next one is tried.
        const eng::Collider2D* under = eng::Physics2D::OverlapPoint({p.x, p.y});
        if (!under || under->gameObject()->name() != csMosungview::kTileName) continue;
        const eng::Vector3 s = camera->WorldToScreenPoint(p);
        eng::Input::BeginTouch(kDecoyFinger, {s.x, s.y});
        // The area is kept as text, so that LiftAndPlace can compare it with the map's own choice.
        a.m_Kept["area"] = std::to_string(area);
        return true;
    }
    return a.Fail("no free area of the map lies under a tile");
}

// The finger is lifted before anything is checked, so a failing return does not leave it down for
// later steps. Only then is the map's selected area compared with the kept one: had area 4 been
// touched and the map chosen 5, the step fails and the select button is not pressed.
bool LiftAndPlace(Act& a) {
    eng::Input::EndTouch(kDecoyFinger);
    auto* map = a.Shown<csMosungview>();
    if (!map) return a.Fail("the home-world map is gone");
    if (std::to_string(map->m_iSelectedarea) != a.m_Kept["area"])
        return a.Fail("the touch chose area " + std::to_string(map->m_iSelectedarea) + ", not " +
                      a.m_Kept["area"]);
    return a.Tap(map->m_btnSelect.get());
}

bool Place(Act& a) {
    auto* view = a.Shown<csDecoybatchview>();
    if (!view) return a.Fail("the placement screen does not open");
    return a.Tap(view->gameObject()->FindChild("Batch"));
}

bool ChooseLevel(Act& a) {
    auto* view = a.Shown<csDecoylevelview>();
    if (!view) return a.Fail("the level screen does not open");
    // The order matters: the start is pressed only if the automatic fill could be pressed, as &&
    // stops at the first false.
    return a.Tap(view->gameObject()->FindChild("Autoadd")) &&
           a.Tap(view->gameObject()->FindChild("Startbatch"));
}

bool StartDefence(Act& a) {
    auto* map = a.Shown<csMosungview>();
    if (!map) return a.Fail("the map does not come back after the placement");
    // The area is read from the decoy the map says is placed, not from the kept text, so this also
    // checks that the placement reached the map. With six areas, slots 0 to 5 pass and 6 fails
    // before it can index the list.
    const int32_t area = map->m_Placeddecoy.m_iSlot;
    if (map->m_Placeddecoy.m_iPlacementid < 1 || area < 0 ||
        area >= static_cast<int32_t>(map->m_objAreas.size()))
        return a.Fail("no decoy stands on the map");
    eng::GameObject* panel = map->m_objAreas[static_cast<size_t>(area)].get();
    return a.Tap(panel ? panel->FindChild("redback/Battle") : nullptr) &&
           journey::steps::FlyToResult(a, kDecoySeconds);
}

// A step's check returns text even when it fails: the failure goes through Fail, and the text
// tells what was seen.
std::string ShowsDecoyResult(Act& a) {
    eng::GameObject* shown = journey::steps::BattleResult();
    auto* result = shown ? shown->GetComponent<csDecoyclear>() : nullptr;
    if (!result) {
        a.Fail("no decoy result shows");
        return "no result";
    }
    const std::optional<int64_t> gold =
        result->m_strGold ? Act::Figure(result->m_strGold->text()) : std::nullopt;
    const std::optional<int64_t> before = a.DevBefore().Number("GOLD"), after = a.Dev().Number("GOLD");
    std::optional<int64_t> gained;
    // The gain exists only when both server readings do. Gold going from 500 to 620 gives 120,
    // which the result's own figure has to match.
    if (before && after) gained = *after - *before;
    return "decoy result, " + a.Same("gold won", gold, gained);
}

// The steps run in the order listed, each relying on the screen the one before it opened. The
// unnamed step between ChooseLevel and StartDefence answers yes to what the start asks.
const journey::Actions kHomeworld("homeworld", 60,
                                  {
                                      {"decoy battle",
                                       "ZGS_DECOY_START",
                                       {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMosung"); },
                                        TouchFreeArea, LiftAndPlace, Place, ChooseLevel,
                                        [](Act& a) { return a.Answer(true); }, StartDefence},
                                       ShowsDecoyResult,
                                       {"ZGS_PLACEMENT_DECOY", "ZGS_COMPLETE_DECOYWAVE"},
                                       "no touch chooses an area of the home-world map: its tiles and area "
                                       "panels all stand at the map's centre (nothing lays them out) and "
                                       "the lobby has no camera to take a touch onto them, so the decoy "
                                       "button refuses every placement (the area is blocked)"},
                                  });

}  // namespace
