#pragma once
// Where the side panels of the team screens and the purchase screen they open are registered:
// the team screens' templates load them by these paths, the panels' folders register them.

namespace sidepanelpaths {
// An operator's info panel (first child) and skill box (second child), with a "Releasebutton".
inline constexpr const char* kOperatorinfo = "Prefabs/UI/Pieces/Operatorinfopanel";
// The info panel and the skill box alone, for screens that set the pair up themselves.
inline constexpr const char* kOperatorinfoAlone = "Prefabs/UI/Pieces/Operatorinfo";
inline constexpr const char* kSkillboxAlone = "Prefabs/UI/Pieces/Skillbox";
// A whole team's skill box: four operator rows with their skills.
inline constexpr const char* kTeamskillbox = "Prefabs/UI/Pieces/Teamskillbox";
inline constexpr const char* kSpaceshipinfo = "Prefabs/UI/Pieces/BattleshipMiniinfo";
inline constexpr const char* kPartsinfo = "Prefabs/UI/PartsMiniinfo";
inline constexpr const char* kSpaceshipbuy = "Prefabs/UI/SpaceshipBuyview";
// The team total-status panel.
inline constexpr const char* kTotalstatus = "Prefabs/UI/Pieces/TotalStatus";
}  // namespace sidepanelpaths

// The three side panels, as the team screen and the fleet navigator name them.
enum class csSidepanel { Operator = 0, Spaceship = 1, Parts = 2 };
