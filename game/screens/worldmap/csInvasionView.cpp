#include "game/screens/worldmap/csInvasionView.h"

#include "game/net/csNetworkManager.h"
#include "game/ui/csRequestTask.h"

void csInvasionView::ReconnectInvasion(int32_t /*mode*/) {
    ++m_iReconnects;
    // The old socket may be half dead after the pause: drop it, so the re-entry connects afresh.
    if (csNetworkManager* net = csRequestTask::Network()) net->Abort();
    csRequestTask::Start(
        this, [](csNetworkManager& n) { return n.SendEnterInvasion(); },
        [this](std::vector<PacketEntry>& replies) { m_arrEnterreplies = replies; }, "CoReconnectInvasion");
}
