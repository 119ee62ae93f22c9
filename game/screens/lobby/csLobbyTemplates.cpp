/*
 * Gathers the lobby's template registrations in one call, to be made before these templates are
 * used.
 */
#include "game/screens/lobby/csLobbyTemplates.h"

#include "game/screens/lobby/csLobbyeditView.h"
#include "game/screens/lobby/csOperatorView.h"
#include "game/screens/lobby/csUpdatealimView.h"

void RegisterLobbyTemplates() {
    csUpdatealimView::RegisterTemplate();
    RegisterLobbyeditTemplates();
    RegisterOperatorViewTemplate();
}
