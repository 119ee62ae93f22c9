/*
 * Prepares and starts an abyss run. InitAbyssteamalimView must be called when the view is opened,
 * since it fills the teams and tickets and starts the countdown loop that OnHide stops. The start
 * button checks the first team locally, then CoAbyssStart asks the server, and ProcessAbyssStart
 * either passes the granted run to the navigator or explains the refusal.
 */
#include "game/screens/arena/csAbyssteamalimView.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsAbyss.h"
#include "game/screens/arena/csAbyssUtil.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMiniteamsetting.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

using arena::Popupmessage;

void csAbyssteamalimView::OnHide() {
    StopCoroutine("CoRemaintime");
    csUIView::OnHide();
}

void csAbyssteamalimView::InitAbyssteamalimView() {
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (size_t i = 0; i < m_Miniteamsetting.size(); ++i)
            if (m_Miniteamsetting[i]) m_Miniteamsetting[i]->InitTeamsetting(um->m_Pvp3on3team[i], false);
    const int32_t held = abyss::Tickets();
    // Depends on the count just read: with the daily number or more in hand there is no refill to
    // wait for and the time is 0.
    m_lTicketseconds = abyss::TicketSeconds(held);
    csIcon::SetText(m_strAbysstickettime, arena::Hms(m_lTicketseconds));
    csIcon::SetText(m_strAbyssticketcount, arena::TicketCountText(held, abyss::DailyTickets()));
    m_lRemainseconds = arena::SeasonSeconds(abyss::Lastday());
    // Opening the view again must replace the old loop, otherwise two loops would each take a
    // second off the same counters.
    StopCoroutine("CoRemaintime");
    StartCoroutine(CoRemaintime(), "CoRemaintime");
}

eng::Task csAbyssteamalimView::CoRemaintime() {
    // Each pass shows the time first and waits afterwards, so the season text appears without a
    // second's delay.
    while (true) {
        abyss::TicketStep(m_lTicketseconds, m_strAbysstickettime);
        abyss::RemainStep(m_lRemainseconds, m_strRemaintime, "csEventquestlist1-2");
        co_await eng::WaitSeconds(1.f);
    }
}

void csAbyssteamalimView::OnClickedGamestart() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // Only the first team must be able to fight; the server counts the tickets.
    const csTeamloadout& team = um->m_Pvp3on3team[0];
    // An id of 0 means an empty slot. The ship is checked before the operator, so a team lacking
    // both gets only the ship's message.
    if (team.m_iSpaceshipid == 0) {
        csMessagePopup::ShowPopup(Popupmessage("csArena3on3View-1"), false);
        return;
    }
    // Only the first operator slot is required; the others may be empty.
    if (team.m_iOperatorids[0] == 0) {
        csMessagePopup::ShowPopup(Popupmessage("csArena3on3View-2"), false);
        return;
    }
    StartCoroutine(CoAbyssStart(), "CoAbyssStart");
}

eng::Task csAbyssteamalimView::CoAbyssStart() {
    // Only this request's own refusal has texts; another reply instead shows nothing.
    eng::TaskOf<csOutcome<ZGS_ABYSS_START_SUCC_U>> call =
        csRequestTask::Call<ZGS_ABYSS_START_SUCC_U>([](csNetworkManager& n) { return n.SendAbyssStart(); },
                                                    {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_ABYSS_START_SUCC_U> outcome = co_await call;
    ProcessAbyssStart(outcome);
}

// Success closes the view; a refusal leaves it open, so the player can try again. A failure that
// is not this request's own refusal falls through both branches silently.
void csAbyssteamalimView::ProcessAbyssStart(const csOutcome<ZGS_ABYSS_START_SUCC_U>& outcome) {
    if (outcome.ok()) {
        gameObject()->SetActive(false);
        // The battle key and start wave come from the server's reply, so the run begins where the
        // server says, not at a locally chosen wave.
        if (csNavigator* nav = csNavigator::CURRENT)
            nav->Abyssstart(outcome.value().BATTLEKEY, outcome.value().STARTWAVE);
    } else if (const std::optional<int32_t> code = outcome.refusedAs<ZGS_ABYSS_START_FAIL_U>();
               code || outcome.undecoded(ZGSProtocol::ZGS_ABYSS_START_FAIL_U)) {
        // Its own refusal that does not read shows the generic text.
        const int32_t c = code.value_or(0);
        // Code 2 takes its text from the tables and code 1 has a fixed text about missing tickets.
        // Other codes, and the 0 used for an unreadable refusal, end in the generic text.
        csMessagePopup::ShowPopup(c == 2   ? arena::Popupcode("csAbyssteamalimView1-1")
                                  : c == 1 ? std::string("티켓이 부족하여 시작할 수 없습니다.")
                                           : std::string(csRequestTask::kFailText),
                                  false);
    }
}
