#pragma once
// The fleet team screen's template, opened by the lobby and held by the fleet hub.

namespace teamsettingpaths {
inline constexpr const char* kBattleshipsetting = "Prefabs/UI/Battleshipsetting";
}

namespace eng {
class GameObject;
}
class csBattleshipsetting;
class csTeamsetting;

// The faces of a unit-list tab button (highlight "Back", caption "Caption") wired into the screen.
void AddUnitlisttabFaces(eng::GameObject* tabbutton, csBattleshipsetting* screen, int tab);
// The six sort buttons under parent, each with its "Selected" face, arrows and order strips.
void AddSortbuttons(eng::GameObject* parent, csBattleshipsetting* screen);

// Each slot of a team panel (battleship, operators, parts) gets its empty face: a button beneath
// the slot's icon that a finger presses while the slot is empty ("OnClickedBlankicon" to the
// panel, its child icon the slot's), shown while the slot's icon is not.
void AddEmptyslots(csTeamsetting* panel);

// Registers the team screen's template (the icon templates with it).
void RegisterFleetTeamsettingTemplates();
