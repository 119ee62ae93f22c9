#include "game/screens/lobby/csLobbyTemplates.h"

#include "game/screens/lobby/csUpdatealimView.h"

void RegisterLobbyTemplates() { csUpdatealimView::RegisterTemplate(); }
