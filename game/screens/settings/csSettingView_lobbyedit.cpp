/*
 * Hands the hub's own object to its layout editor, then closes this screen even when no hub
 * exists.
 */
#include "game/screens/settings/csSettingView.h"
#include "game/ui/csLobbyHub.h"

void csSettingView::OnClickedLobbyedit() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowLobbyeditView(hub->HubObject());
    OnClickExit();
}
