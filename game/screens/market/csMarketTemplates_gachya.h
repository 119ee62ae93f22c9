/*
 * Names the prefab paths of the gacha screens' templates and declares the function that registers
 * them; as inline constants they are one set of objects, however many sources include the header.
 */
#pragma once

// Template paths of the gacha screens.
inline constexpr const char* kGachyagateTemplate = "Prefabs/UI/Gachya/Gachyagate";
inline constexpr const char* kPickupgateTemplate = "Prefabs/UI/Gachya/Pickupgate";
inline constexpr const char* kPickupinfoTemplate = "Prefabs/UI/Gachya/PickupinfoView";
inline constexpr const char* kPickuprateTemplate = "Prefabs/UI/Gachya/PickuprateView";
inline constexpr const char* kGachyaresultTemplate = "Prefabs/UI/Gachya/Gachyaresult";
inline constexpr const char* kGachyaFXTemplate = "Prefabs/UI/Gachya/GachyaFX";
inline constexpr const char* kOperatorselectTemplate = "Prefabs/UI/Gachya/GachyaOperatorselect";

// The gacha screens' templates (called by RegisterMarketTemplates).
void RegisterGachyaTemplates();
