#pragma once
// Object templates of the battle scene's small components.
#include <string_view>

inline constexpr std::string_view kWeirdiconTemplate = "Prefabs/Ingame/Weirdicon";
inline constexpr std::string_view kBossgaugeTemplate = "Prefabs/Ingame/Bossgauge";
inline constexpr std::string_view kDPadposTemplate = "Prefabs/UI/DPadposView";
inline constexpr std::string_view kAbyssUiTemplate = "Prefabs/Ingame/AbyssUi";
inline constexpr std::string_view kEnergyUITemplate = "Prefabs/Char/EnergyUINew";
inline constexpr std::string_view kShieldbarTemplate = "Prefabs/Char/Shieldbar";
inline constexpr std::string_view kWeirdiconUITemplate = "Prefabs/Char/WeirdiconUI";
inline constexpr std::string_view kUserAITemplate = "Prefabs/Char/UserAI";
// The enemy operator's small figure a boss carries: "Axis" / "Spine" with the skeleton.
inline constexpr std::string_view kEnemyoperatorTemplate = "Prefabs/Char/Unit_Enemy_SD";

// Registers the templates above with the resource registry.
void RegisterBattleTemplates();
