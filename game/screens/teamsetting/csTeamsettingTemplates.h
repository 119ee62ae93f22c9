#pragma once

namespace eng {
class GameObject;
}

// The arena team screens' templates.
void RegisterTeamsettingTemplates();

// Which arena team screen to open: the PvP solo team, or the three-on-three teams from the
// arena or from the abyss.
enum class csArenaTeamscreenKind : int { Solo = 0, Arena3on3 = 1, Abyss = 2 };

// Makes the screen on the scene canvas with `opener` hidden while it is shown, shows it and
// starts it. Every opening makes a new screen (the exit discards it); none without a canvas or
// for an unknown kind.
eng::GameObject* ShowArenaTeamsetting(eng::GameObject* opener, int kind);
