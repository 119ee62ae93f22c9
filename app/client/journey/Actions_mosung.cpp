// The home-world map's action: a locked tile unlocked for crystal.
#include <cstddef>
#include <optional>
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csMosungview.h"

namespace {

using journey::Act;

// A tile's lock cover, shown while it is locked.
eng::GameObject* MosungLock(eng::GameObject* tile) {
    eng::GameObject* cover = tile ? tile->FindChild("blockarea") : nullptr;
    return cover && cover->activeInHierarchy() ? cover : nullptr;
}

// The first locked tile's break icon, pressed (the map in its unlock mode).
bool PressLockedTile(Act& a) {
    auto* map = a.Shown<csMosungview>();
    if (!map) return a.Fail("the home-world map does not open");
    for (std::size_t i = 0; i < map->m_objTiles.size(); ++i) {
        eng::GameObject* cover = MosungLock(map->m_objTiles[i].get());
        eng::GameObject* icon = cover ? cover->FindChild("Breakicon") : nullptr;
        if (!icon || !icon->activeInHierarchy()) continue;
        a.m_Kept["tile"] = std::to_string(i);
        return a.Tap(icon);
    }
    return a.Fail("no locked tile shows its break icon");
}

std::string ShowsTileUnlocked(Act& a) {
    auto* map = a.Shown<csMosungview>();
    if (!map) {
        a.Fail("the home-world map does not show after the unlock");
        return "no map";
    }
    const std::string tile = a.m_Kept["tile"];
    const std::size_t i = std::stoul(tile);
    const bool open =
        i < map->m_objTiles.size() && map->m_objTiles[i] && !MosungLock(map->m_objTiles[i].get());
    if (!open) a.Fail("tile " + tile + " still shows locked");
    const std::optional<int64_t> crystal =
        map->m_strCrystal ? Act::Figure(map->m_strCrystal->text()) : std::nullopt;
    return "tile " + tile + (open ? " unlocked, " : " locked, ") +
           a.Same("crystal", crystal, a.Dev().Number("CRYSTAL"));
}

const journey::Actions kMosung("mosung", 40,
                               {
                                   {"home-world tile unlock",
                                    "ZGS_UNLOCK_MOSUNG_MAP",
                                    {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMosung"); },
                                     [](Act& a) { return a.Tap("Break"); }, PressLockedTile,
                                     [](Act& a) { return a.Tap("Breakconfirm/OK"); }},
                                    ShowsTileUnlocked},
                               });

}  // namespace
