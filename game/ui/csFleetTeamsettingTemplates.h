#pragma once
// The fleet team screen's template, opened by the lobby and held by the fleet hub.

namespace teamsettingpaths {
inline constexpr const char* kBattleshipsetting = "Prefabs/UI/Battleshipsetting";
}

// Registers the team screen's template (the icon templates with it).
void RegisterFleetTeamsettingTemplates();
