/*
 * Runs the arena's entry screen: it requests the player's records, shows points, grades and
 * tickets, and opens the solo or the three-on-three screen. The request's outcome goes to
 * ProcessGetPvpinfos, which sets m_bRefreshable once the opponents' record has arrived. From then
 * on OnShow redraws from csUserManager and restarts the ticket countdown, until leaving the screen
 * clears the flag. WriteTickets has to run before each start of the countdown, as it sets the
 * seconds that are counted.
 */
#include "game/screens/arena/csArenaselectview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/jsGamesettings.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

void csArenaselectview::Start() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    if (db != nullptr && info != nullptr) {
        // The name stays empty when the unlock mission is unknown or has no rows, and the lock
        // text is then written without it.
        std::string name;
        if (const auto rows = db->m_hashMissionCsvs.find(info->PVP3ON3UNLOCKMISSION);
            rows != db->m_hashMissionCsvs.end() && !rows->second.empty())
            name = arena::Column(rows->second.front(), "NAME");
        csIcon::SetText(m_str3on3lock, eng::Format(arena::Popupcode("csArenaselectview1-1"), name));
    }
    csUIView::Start();
}

void csArenaselectview::OnShow() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    // The lock is checked on every show, whether or not records have arrived, so a mission cleared
    // in between opens the arena on return.
    if (um != nullptr && info != nullptr)
        csIcon::SetActive(m_obj3on3lock, um->NORMALLASTMISSION() < info->PVP3ON3UNLOCKMISSION);
    // Before the first complete reply there is nothing to redraw. Afterwards this picks up counts
    // and scores that changed while another screen was in front.
    if (m_bRefreshable) {
        WriteTickets();
        WritePoints();
        StopCoroutine("CoRemaintime");
        StartCoroutine(CoRemaintime(), "CoRemaintime");
    }
    arena::StartDueTutorial(this);
    csUIView::OnShow();
}

void csArenaselectview::OnHide() {
    StopCoroutine("CoRemaintime");
    csUIView::OnHide();
}

// Returns at once; the texts follow when the reply is handled in the coroutine.
void csArenaselectview::InitArenaselectview() { StartCoroutine(CoGetPvpinfos(), "CoGetPvpinfos"); }

eng::Task csArenaselectview::CoGetPvpinfos() {
    // A refusal shows the generic text and keeps what is shown; the opponents may come along.
    eng::TaskOf<csOutcome<ZGS_GET_PVPINFOS_SUCC_U>> call = csRequestTask::Call<ZGS_GET_PVPINFOS_SUCC_U>(
        [](csNetworkManager& n) { return n.SendGetPvpinfos(); }, {.showUnreadable = false});
    const csOutcome<ZGS_GET_PVPINFOS_SUCC_U> outcome = co_await call;
    ProcessGetPvpinfos(outcome);
}

void csArenaselectview::ProcessGetPvpinfos(const csOutcome<ZGS_GET_PVPINFOS_SUCC_U>& outcome) {
    // The two parts of the outcome are handled on their own. The points and grades need the main
    // record, while the tickets and the countdown need the opponents' record, so a reply without
    // the latter leaves the countdown as it was.
    if (outcome.ok()) ShowPvpinfos(outcome.value());
    if (!outcome.first<ZGS_RESET_PVPENEMYIES_SUCC_U>()) return;
    m_bRefreshable = true;
    WriteTickets();
    StopCoroutine("CoRemaintime");
    StartCoroutine(CoRemaintime(), "CoRemaintime");
}

void csArenaselectview::ShowPvpinfos(const ZGS_GET_PVPINFOS_SUCC_U& rec) {
    // The points come from csUserManager and the grades below from the record passed in. The two
    // agree only if the record has been stored there before this call.
    WritePoints();
    const csRow solo = arena::League(1, rec.PVP1ON1SCORE);
    csIcon::SetText(m_strSoloLevel, arena::Column(solo, "LEVEL"));
    if (m_imgSolomark) m_imgSolomark->SetSprite(arena::SeriesMark(arena::IntColumn(solo, "LEAGUE")));
    const csRow team = arena::League(2, rec.PVP3ON3SCORE);
    csIcon::SetText(m_str3on3Level, arena::Column(team, "LEVEL"));
    if (m_img3on3mark) m_img3on3mark->SetSprite(arena::TierMark(arena::IntColumn(team, "LEAGUE")));
}

void csArenaselectview::OnClickedSolobattle() {
    if (m_Arenasoloview) m_Arenasoloview->gameObject()->SetActive(true);
}

void csArenaselectview::OnClicked3on3battle() {
    if (m_Arena3on3view) m_Arena3on3view->gameObject()->SetActive(true);
}

void csArenaselectview::OnClickedExit() {
    // Clearing the flag keeps the next show from drawing old values before a new reply sets it
    // again.
    m_bRefreshable = false;
    csUIView::OnClickedExit();
}

void csArenaselectview::WritePoints() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    csIcon::SetText(m_strSoloscore, arena::PointText(um->m_PvpInfos2.PVP1ON1SCORE));
    csIcon::SetText(m_str3on3score, arena::PointText(um->m_PvpInfos2.PVP3ON3SCORE));
}

void csArenaselectview::WriteTickets() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    if (um == nullptr || info == nullptr) return;
    const ZGS_RESET_PVPENEMYIES_SUCC_U& t = um->m_PvpInfos1;
    // The seconds are stored as well as shown, since CoRemaintime goes on counting from these
    // fields.
    m_iSoloTicketseconds = arena::SoloTicketSeconds(t, *info);
    m_iTicketseconds = arena::Ticket3on3Seconds(t, *info);
    csIcon::SetText(m_strSolotickettime, arena::Hms(m_iSoloTicketseconds));
    csIcon::SetText(m_str3on3tickettime, arena::Hms(m_iTicketseconds));
    csIcon::SetText(m_strSoloticketcount,
                    arena::TicketCountText(t.PVP1ON1TICKETCOUNT, info->PVP1ON1TICKETMAX));
    csIcon::SetText(m_str3on3ticketcount,
                    arena::TicketCountText(t.PVP3ON3TICKETCOUNT, info->PVP3ON3TICKETMAX));
}

eng::Task csArenaselectview::CoRemaintime() {
    const csUserManager* start = csUserManager::INSTANCE.get();
    if (start == nullptr) co_return;
    // Both counts are read once, so a change made elsewhere is seen only after a restart, which
    // OnShow and ProcessGetPvpinfos provide.
    int32_t solo = start->m_PvpInfos1.PVP1ON1TICKETCOUNT;
    int32_t team = start->m_PvpInfos1.PVP3ON3TICKETCOUNT;
    while (true) {
        co_await eng::WaitSeconds(1.f);
        csUserManager* um = csUserManager::INSTANCE.get();
        const jsPvpinfo* info = arena::Pvpinfo();
        if (um == nullptr || info == nullptr) co_return;
        if (solo < info->PVP1ON1TICKETMAX) {
            csIcon::SetText(m_strSolotickettime, arena::Hms(m_iSoloTicketseconds));
            // The text is written before the time is lowered, so 00:00:00 is shown in the step
            // that charges. The new waiting time appears one step later, if tickets are still
            // missing.
            if (--m_iSoloTicketseconds < 0) {
                m_iSoloTicketseconds = info->PVP1ON1TICKETTIME;
                // The charge cannot pass the maximum: with 4 of 5 held, a charge of 2 gives 5.
                solo = std::min(solo + info->PVP1ON1TICKETCHARGE, info->PVP1ON1TICKETMAX);
                csIcon::SetText(m_strSoloticketcount, arena::TicketCountText(solo, info->PVP1ON1TICKETMAX));
                um->m_PvpInfos1.PVP1ON1TICKETCOUNT = solo;
                um->m_PvpInfos1.PVP1ON1CHARGETIME = arena::NowDigits();
            }
        }
        if (team < info->PVP3ON3TICKETMAX) {
            csIcon::SetText(m_str3on3tickettime, arena::Hms(m_iTicketseconds));
            // The refill takes the count straight to the maximum, from 1 to 3 if 3 is the limit.
            // The outer test then fails, so the time stays at 0 and the text at 00:00:00.
            if (--m_iTicketseconds < 0) {
                m_iTicketseconds = 0;
                team = info->PVP3ON3TICKETMAX;
                csIcon::SetText(m_str3on3ticketcount, arena::TicketCountText(team, info->PVP3ON3TICKETMAX));
                um->m_PvpInfos1.PVP3ON3TICKETCOUNT = team;
                um->m_PvpInfos1.PVP3ON3CHARGETIME = arena::NowDigits();
            }
        }
    }
}
