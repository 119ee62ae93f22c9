#pragma once
// The screen kit's look for screens without art: the role each object plays when the engine lays
// screens out (engine/ui/Look.h), decided here once for every screen of the game. A screen is an
// object carrying a screen base (csUIView); a popup is one named as a popup; an exit is a button
// named as exits are; marks ("Alimicon", "Newtag", ...) sit on their button's corner; the "On" and
// "Off" faces of switches, empty frames and backgrounds cover their parent instead of taking room.
// Scene builders that give a position of their own set the role on the object directly.

#include "engine/ui/Look.h"

namespace eng {
class GameObject;
}

namespace csLook {

eng::LookRole RoleOf(const eng::GameObject& g);
// Installs RoleOf as the engine's resolver (the screen kit's template registration does).
void Install();
// Gives an object its role whatever the rules would say.
void SetRole(eng::GameObject* g, eng::LookRole role);

}  // namespace csLook
