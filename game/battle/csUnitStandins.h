#pragma once
// Plain stand-ins for the unit templates the tables name. The client ships no art: where no
// template was registered for a ship, operator weapon, projectile or monster of the tables, one
// is made with the node structure the battle code looks for (its named children, trigger zones
// and figures) and nothing else, so a battle can be played and watched without the art.

class csJsondatas;

namespace eng {
class GameObject;
}

// Registers the missing templates; those already registered are left as they are.
void RegisterUnitStandins(const csJsondatas& data);

// The opponent's side in an arena: the stand-in bodies under `unit` take their own colour and
// say whose they are ("Opponent's ..."), so that a person tells them from their own ships, which
// are drawn alike otherwise. A unit with art is left as it is.
void MarkOpponentStandin(eng::GameObject* unit);
