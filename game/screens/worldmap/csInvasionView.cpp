#include "game/screens/worldmap/csInvasionView.h"

#include "game/net/csNetworkManager.h"
#include "game/ui/csRequestTask.h"

void csInvasionView::ReconnectInvasion(int32_t /*mode*/) {
    ++m_iReconnects;
    // The old socket may be half dead after the pause: drop it, so the re-entry connects afresh.
    if (csNetworkManager* net = csRequestTask::Network()) net->Abort();
    StartCoroutine(CoReconnectInvasion(), "CoReconnectInvasion");
}

eng::Task csInvasionView::CoReconnectInvasion() {
    // The screen handles the answer itself: no popup but the given-up one.
    eng::TaskOf<csOutcome<ZGS_ENTER_INVASION_SUCC_U>> call = csRequestTask::Call<ZGS_ENTER_INVASION_SUCC_U>(
        [](csNetworkManager& n) { return n.SendEnterInvasion(); },
        {.showRefusal = false, .showUnreadable = false});
    m_Entered = co_await call;
}
