// The lobby's arena button.
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csNavigator.h"

// Passing kLobbyviews (7) selects no window; then the navigator, if any, opens the arena.
void csMainLobby::OnClickedPvpstart() {
    ShowBottommenu(kLobbyviews);
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowArenaselectview(gameObject());
}
