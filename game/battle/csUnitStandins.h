#pragma once
// Plain stand-ins for the unit templates the tables name. The client ships no art: where no
// template was registered for a ship, operator weapon, projectile or monster of the tables, one
// is made with the node structure the battle code looks for (its named children, trigger zones
// and figures) and nothing else, so a battle can be played and watched without the art.

class csJsondatas;

// Registers the missing templates; those already registered are left as they are.
void RegisterUnitStandins(const csJsondatas& data);
