#pragma once
// Templates of the icons, the grid and the team panel:
//   "Prefabs/UI/Pieces/Octagonitem"  one grid slot
//   "Prefabs/UI/Pieces/Octagonlist"  one grid row (csOctagonlist)
//   "Prefabs/UI/Pieces/Operatoricon", "Strikericon", "Partsicon", "Spaceshipicon"
//   "Prefabs/UI/Pieces/Teamsetting"  the fleet team panel
//   "Prefabs/UI/Pieces/Powerinfoitem", "Prefabs/UI/Teampowerinfo"  the team power popup
// List screens wire the icon and row templates into their m_pfItemicon and
// m_pfUnitlistitem fields from these paths.

namespace iconpaths {
inline constexpr const char* kOctagonitem = "Prefabs/UI/Pieces/Octagonitem";
inline constexpr const char* kOctagonlist = "Prefabs/UI/Pieces/Octagonlist";
inline constexpr const char* kOperatoricon = "Prefabs/UI/Pieces/Operatoricon";
inline constexpr const char* kStrikericon = "Prefabs/UI/Pieces/Strikericon";
inline constexpr const char* kPartsicon = "Prefabs/UI/Pieces/Partsicon";
inline constexpr const char* kSpaceshipicon = "Prefabs/UI/Pieces/Spaceshipicon";
inline constexpr const char* kTeamsetting = "Prefabs/UI/Pieces/Teamsetting";
inline constexpr const char* kPowerinfoitem = "Prefabs/UI/Pieces/Powerinfoitem";
inline constexpr const char* kTeampowerinfo = "Prefabs/UI/Teampowerinfo";
}  // namespace iconpaths

// Registers every template above (one registration each).
void RegisterIconTemplates();
