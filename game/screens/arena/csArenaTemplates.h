#pragma once
// Registers every template of the arena screens (once, by the app).
void RegisterArenaTemplates();

namespace eng {
class GameObject;
}

// The lobby's arena entry: the one arena selection under the scene canvas (made on first use,
// then shown again), with `hideback` as its opener, asking for the standing on every call; none
// without its template or the canvas.
eng::GameObject* ShowArenaselectview(eng::GameObject* hideback);
