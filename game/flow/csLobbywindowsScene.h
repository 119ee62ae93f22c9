#pragma once
// Lobby windows 0 and 4 as the main scene makes them: the world map, with the moi-war start screen
// of the mission folder linked in, and the inventory.

namespace eng {
class GameObject;
}
class csMainLobby;

// Both windows hidden on the lobby root's "Canvas"; a window without its template is left out.
void BuildLobbywindows(eng::GameObject* lobby, csMainLobby* lobbyhub);

// The lobby's own panel (its content, hidden while a team screen covers it): the units button and
// the bottom menu's tabs.
void BuildLobbypanel(eng::GameObject* lobby, csMainLobby* lobbyhub);
