#pragma once

#include <functional>
#include <string>

// The game's scenes as registered builders:
//   "Phonecheck" — the device check (csPhoneche on "Phonecheck", canvas "Canvas");
//   "Splash"     — csUISplash;
//   "Loading"    — the title: "UserManager" (csUserManager running the boot, csSceneManager,
//                  csJsondatas; kept across loads) and "SoundManager" (csSoundManager), the
//                  title canvas "UserManager/Canvas" with "btnStart" and "btnLogout";
//   "Main"       — "MainManager" (csMainManager, csResourceManager) with the lobby root
//                  "LobbyScene" (csMainLobby, child "Canvas") and the battle root "IngameScene";
//   "Ingame"     — the battle scene's root "Ingame" (empty until battles exist).
// Registering twice replaces the builders.
void RegisterGameScenes();

// Every screen, popup and battle template of the game (the screen kit's first).
void RegisterGameTemplates();
// Those, then the scenes themselves: what the client registers before it opens its first scene,
// and what a test of the real main scene registers.
void RegisterClientTemplates();

// Runs `step` at the end of the named scene's builder, after its objects exist (screens add
// their components and wire their fields here). Steps run in the order added.
void AddSceneStep(const std::string& scene, std::function<void()> step);

// The first scene the application opens: "Phonecheck" or "Splash".
const char* FirstSceneName(bool deviceCheck);
