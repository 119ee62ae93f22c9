#pragma once
// The screen kit's look for screens without art (engine/ui/Look.h), decided here once for every
// screen of the game. Builders say what they know of a node (csTreeBuilder's Exit, As, ...); what
// nobody said is taken from these rules: a screen is an object carrying a screen base (csUIView);
// a popup is one named as a popup; an exit is a button named as exits are; marks ("Alimicon",
// "Newtag", ...) sit on their button's corner; the "On" and "Off" faces of switches, empty frames
// and backgrounds cover their parent instead of taking room.
//
// Words: a unit's icon says its unit's name from the tables and its rank; a screen its title (the
// stand-in captions, else its own title label); a control only art would explain, and a bare
// figure, the stand-in captions (csLookCaptions). What nothing says shows the object's name, and
// the pictures' words say so.

#include "engine/ui/Look.h"

namespace eng {
class GameObject;
}

namespace csLook {

// The rules' role of an object nobody said a role of (Auto: the engine's rule).
eng::LookRole RoleOf(const eng::GameObject& g);
// Whether a label captions the button holding it.
bool IsCaption(const eng::GameObject& label);
// The words for what has no label of its own.
eng::LookWords WordsOf(const eng::GameObject& g, eng::LookAsk ask);
// Installs the rules and the words as the engine's speaker (the screen kit's template
// registration does).
void Install();
// Says an object's role, whatever the rules would say.
void SetRole(eng::GameObject* g, eng::LookRole role);

}  // namespace csLook
