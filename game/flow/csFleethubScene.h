#pragma once
// Lobby window 2 as the main scene makes it: the fleet hub, with the screens of other folders that
// it opens linked in.

namespace eng {
class GameObject;
}
class csBattleManage;
class csMainLobby;
class csMainManager;

// The hub and its screens, hidden, on the lobby root's "Canvas" (none without the hub's template).
csBattleManage* BuildFleethub(eng::GameObject* lobby, csMainLobby* lobbyhub);
// The hub's battle preview, once the main manager that makes stages exists.
void LinkFleethubPreview(csBattleManage* hub, csMainManager* main);
