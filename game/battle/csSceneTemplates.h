#pragma once
// Object templates of the battle scene pieces: the settings panel, the start
// banner, the power-saving overlay, the friend's talk panel, the background
// and the red zone's safe circle.
#include <string_view>

inline constexpr std::string_view kIngameSettingTemplate = "Prefabs/UI/IngameSetting";
inline constexpr std::string_view kBattlestartTemplate = "Prefabs/UI/Battlestart";
inline constexpr std::string_view kEconomybackTemplate = "Prefabs/UI/Economyback";
inline constexpr std::string_view kFriendstoryTemplate = "Prefabs/UI/Friendstory";
inline constexpr std::string_view kBackgroundTemplate = "Prefabs/Ingame/Background";
inline constexpr std::string_view kRedmaskTemplate = "Prefabs/Ingame/Redmask";

// Registers the templates above (RegisterBattleTemplates calls it).
void RegisterSceneTemplates();
// The debris war's six pieces (RegisterSceneTemplates calls it).
void RegisterDebriTemplates();
