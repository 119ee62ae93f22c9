#pragma once
// Registers every template of the mission preparation screens (once, by the app).
void RegisterMissionTemplates();
