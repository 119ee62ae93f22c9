#pragma once
// A tap on a filled icon of a screen's team panel opens that unit's detail over the screen:
// the battleship, operator and parts details through the lobby, a striker's through the fleet
// hub's striker screen. An empty slot (own number below 1) opens nothing.

namespace eng {
class GameObject;
}

void OpenTeamiconDetail(eng::GameObject* icon, eng::GameObject* opener);
