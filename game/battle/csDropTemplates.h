#pragma once
// Object templates of the drops, the gain numbers, the pointer arrow and the
// lock-on mark. The battle scene hands them to the battle manager's fields.
#include <array>
#include <string_view>

// m_pfAPs: pieces worth 1, 5 and 20.
inline constexpr std::array<std::string_view, 3> kAPTemplates = {
    "Prefabs/Item/Item_AP1", "Prefabs/Item/Item_AP5", "Prefabs/Item/Item_AP20"};
// m_pfGolds: pulled 10, pulled 50 to 499, 500, ground 10 or 20, ground 50 to 499.
inline constexpr std::array<std::string_view, 5> kGoldTemplates = {
    "Prefabs/Item/Item_Gold10", "Prefabs/Item/Item_Gold100", "Prefabs/Item/Item_Gold500",
    "Prefabs/Item/Item_Goldway10", "Prefabs/Item/Item_Goldway100"};
inline constexpr std::string_view kHPTemplate = "Prefabs/Item/Item_HP";
inline constexpr std::string_view kWhiteboxTemplate = "Prefabs/Item/Item_Whitebox";
inline constexpr std::string_view kPinkboxTemplate = "Prefabs/Item/Item_Pinkbox";
inline constexpr std::string_view kDamagecountTemplate = "Prefabs/UI/Damagecount";
inline constexpr std::string_view kCoinLargeTemplate = "Prefabs/UI/Damage_Coin_L";
inline constexpr std::string_view kCoinSmallTemplate = "Prefabs/UI/Damage_Coin_S";
inline constexpr std::string_view kArrowTemplate = "Prefabs/UI/Arrow";
inline constexpr std::string_view kTargetonTemplate = "Prefabs/Ingame/Targeton";
// The buff pickup: csBuffIcon on a trigger zone tagged "BUFFICON".
inline constexpr std::string_view kBuffboxTemplate = "Prefabs/Item/Buffbox";

// Registers the templates above with the resource registry.
void RegisterDropTemplates();
