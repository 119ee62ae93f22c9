/*
 * Holds the resource paths shared by the registration and by code that fetches a decoy template,
 * and declares Register, which binds them and the screens' own paths to their builders.
 */
#pragma once
// The templates of the decoy screens.

namespace csDecoyTemplates {

inline constexpr const char* kGameitemPath = "Prefabs/UI/Decoygameitem";
inline constexpr const char* kPlusPath = "Prefabs/UI/Decoyplus";
inline constexpr const char* kMultiplePath = "Prefabs/UI/Decoymultiple";
inline constexpr const char* kDecoybatchPath = "Prefabs/UI/Decoybatch";
inline constexpr const char* kMenuitemPath = "Prefabs/UI/Decoymenuitem";
inline constexpr const char* kWithdrawPath = "Prefabs/UI/Decoywithdrawpopup";
inline constexpr const char* kAutoalimPath = "Prefabs/UI/Decoyautoalimpopup";

void Register();

}  // namespace csDecoyTemplates
