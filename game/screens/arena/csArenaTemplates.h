#pragma once
// Registers every template of the arena screens (once, by the app).
void RegisterArenaTemplates();
