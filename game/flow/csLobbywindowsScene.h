#pragma once
// The lobby as the main scene makes it: its own panel, lobby windows 0 and 4 (the world map, with
// the moi-war start screen of the mission folder linked in, and the inventory, with the equipment
// upgrade screens of the operator and spaceship folders) and the bottom menu.

namespace eng {
class GameObject;
}
class csMainLobby;

// Both windows hidden on the lobby root's "Canvas"; a window without its template is left out.
void BuildLobbywindows(eng::GameObject* lobby, csMainLobby* lobbyhub);

// The lobby's own panel (its content, hidden while a team screen covers it), first on the canvas
// so that every screen the lobby opens covers it: the header (lead portrait "btnMyicon", options
// "btnSetting", name, level, gold, crystal, the fleet-energy gauge "btnFleetenergy"), the left
// menu (mail, quests, event quests, attendance, milestones, notices, chat), the right menu (units,
// arena, abyss, exploration, paid missions, market, gacha and pickup gates, extra store, arena
// store, library, home world "btnMosung") and the game-start bar under "GameStart".
void BuildLobbypanel(eng::GameObject* lobby, csMainLobby* lobbyhub);

// The bottom menu's seven tabs, each with its "On" mark and "Alimicon" badge; made after the
// windows so that the tabs stay above them.
void BuildBottommenu(eng::GameObject* lobby, csMainLobby* lobbyhub);
