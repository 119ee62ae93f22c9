#pragma once
// The battle's part of the main scene: the battle manager with its containers, HUD pieces and
// templates, and the mode manager beside it, built under the in-game root.
#include <string_view>

namespace eng {
class GameObject;
}
class csGameManager;

inline constexpr std::string_view kSinglebackTemplate = "Prefabs/UI/Singleback";
inline constexpr std::string_view kMosungbackTemplate = "Prefabs/UI/Mosungback";
inline constexpr std::string_view kPvpsolobackTemplate = "Prefabs/UI/Pvpsoloback";

// Builds the battle under `ingame` (which holds the in-game "Canvas"); the battle manager, or none
// without a root.
csGameManager* BuildBattleScene(eng::GameObject* ingame);
