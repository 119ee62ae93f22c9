/*
 * Runs the home world shortcut as a coroutine, which ends without effect when there is no main
 * lobby.
 */
#include "game/screens/lobby/csLocation.h"

#include "engine/core/GameObject.h"
#include "game/screens/lobby/csMainLobby.h"

void csLocation::OnClickedHomeworld() { StartCoroutine(CoGotoHomeworld(), "CoGotoHomeworld"); }

eng::Task csLocation::CoGotoHomeworld() {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    if (lobby == nullptr) co_return;
    lobby->SetMosungReload();
    lobby->ShowMosungView();
    // Read only after ShowMosungView, so the value goes to the map that call has shown.
    if (eng::GameObject* map = lobby->m_MosungView.get()) map->SendMessage("ReserveBatch", m_iReservebatch);
}
