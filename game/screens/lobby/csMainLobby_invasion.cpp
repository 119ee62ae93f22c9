// The lobby's invasion button: entering the planet invasion (its screen shown over the lobby) and
// leaving it again.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/net/csInvasionNetwork.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsInvasion.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInvasionScreen.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

// Null when there is no view, when it has no csUIView, or when that component is not an invasion
// screen, so callers need only one test.
csInvasionScreen* ScreenOf(eng::GameObject* view) {
    return view ? dynamic_cast<csInvasionScreen*>(view->GetComponent<csUIView>()) : nullptr;
}

// Compares the last normal mission with the level in the service settings. Without settings the
// level is 0, so a last mission of 0 already passes; without a user manager the invasion stays
// shut.
bool InvasionOpen() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return false;
    const int32_t level = db != nullptr && db->m_Services ? db->m_Services->INVASIONOPENLEVEL : 0;
    return um->NORMALLASTMISSION() >= level;
}

}  // namespace

// One button serves both ways: it leaves a shown invasion and otherwise enters it, doing nothing
// below the opening level. Presses made while either coroutine is busy are dropped.
void csMainLobby::OnClickedInvasion() {
    if (m_bInvasiontask || ScreenOf(m_InvasionView.get()) == nullptr) return;
    if (IsInvasionShown()) {
        StartCoroutine(CoLeaveinvasion(), "CoLeaveinvasion");
    } else if (InvasionOpen()) {
        StartCoroutine(CoEnterinvasion(), "CoEnterinvasion");
    }
}

eng::Task csMainLobby::CoEnterinvasion() {
    csBusyHold<csMainLobby> hold{this, &csMainLobby::m_bInvasiontask};
    // Set before the first co_await, so a second press during the wait is already turned away.
    m_bInvasiontask = true;
    eng::TaskOf<csOutcome<ZGS_ENTER_INVASION_SUCC_U>> call = csRequestTask::Call<ZGS_ENTER_INVASION_SUCC_U>(
        [](csNetworkManager& n) { return n.SendEnterInvasion(); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_ENTER_INVASION_SUCC_U> outcome = co_await call;
    // A refusal is told on its opcode, read or not.
    if (outcome.undecoded(ZGSProtocol::ZGS_ENTER_INVASION_FAIL_U))
        csMessagePopup::ShowPopup(csInvasionScreen::kSystemError, false);
    // Passed on after a refusal as well, so the screen gets to handle every outcome.
    ProcessEnterinvasion(outcome.answer());
}

void csMainLobby::ProcessEnterinvasion(const csReplyAnswer& answer) {
    eng::GameObject* view = m_InvasionView.get();
    csInvasionScreen* screen = ScreenOf(view);
    if (screen == nullptr) return;
    // Over the lobby, which it hides while shown.
    if (auto* ui = view->GetComponent<csUIView>(); ui && !view->activeSelf()) {
        // Set only while the view is inactive; one already shown keeps its opener. Without lobby
        // content there is nothing to hide, and m_bHideback becomes false.
        ui->m_objHideBack = m_objLobby.get();
        ui->m_bHideback = m_objLobby.get() != nullptr;
    }
    screen->ProcessEnterinvasion(answer);
}

eng::Task csMainLobby::CoLeaveinvasion() {
    csBusyHold<csMainLobby> hold{this, &csMainLobby::m_bInvasiontask};
    m_bInvasiontask = true;
    csInvasionScreen* screen = ScreenOf(m_InvasionView.get());
    csInvasionNetwork* loop = screen ? screen->Receiveloop() : nullptr;
    // Stays Closed when no receive loop is running: no request is sent then, and the screen is
    // just closed.
    auto state = csInvasionNetwork::LeaveState::Closed;
    if (loop != nullptr && loop->IsRunning()) {
        m_bLeavewaiting = true;
        loop->BeginLeave();  // before the request: its reply may come at once
        csNetworkManager* net = nullptr;
        // Tries once per frame until a network exists and accepts the request. UpdateLeave is not
        // called meanwhile, so these frames add nothing to the time it is given.
        for (;;) {
            net = csRequestTask::Network();
            if (net != nullptr && net->SendLeaveInvasion()) break;
            co_await eng::NextFrame();
        }
        // A held send counts as Left at once, with no wait for a reply. Otherwise a step of 0
        // seconds reads the state without advancing time, in case the reply has already come.
        state = net->LastSendHeld() ? csInvasionNetwork::LeaveState::Left : loop->UpdateLeave(0.f);
        while (state == csInvasionNetwork::LeaveState::Waiting) {
            co_await eng::NextFrame();
            // Looked up again after every frame, since the screen or its loop may have gone while
            // the coroutine was suspended. If so, the state is still Waiting, which leads to a
            // plain close with no popup.
            screen = ScreenOf(m_InvasionView.get());
            loop = screen ? screen->Receiveloop() : nullptr;
            if (loop == nullptr) break;  // the screen ended its loop itself
            state = loop->UpdateLeave(eng::Time::unscaledDeltaTime);
        }
    }
    ProcessLeaveinvasion(static_cast<int32_t>(state));
}

// Whatever the state, the screen is closed if there is one; Failed adds a popup and TimedOut only
// a log line. The integer must hold a LeaveState value, as it is cast straight back.
void csMainLobby::ProcessLeaveinvasion(int32_t leavestate) {
    m_bLeavewaiting = false;
    using S = csInvasionNetwork::LeaveState;
    const auto state = static_cast<S>(leavestate);
    if (state == S::Failed) csMessagePopup::ShowPopup(csInvasionScreen::kSystemError, false);
    if (state == S::TimedOut) eng::Debug::Log("leave invasion: no reply; the screen closes");
    if (csInvasionScreen* screen = ScreenOf(m_InvasionView.get())) screen->CloseInvasionView();
}
