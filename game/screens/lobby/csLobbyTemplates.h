#pragma once

// Registers the templates of the lobby's screens (the update notice, ...).
void RegisterLobbyTemplates();
