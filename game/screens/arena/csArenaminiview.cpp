/*
 * Fills a compact arena panel when it is enabled and counts its missing tickets once a second
 * until it is disabled. InitArenaminiview runs first because it sets the seconds that the
 * coroutine lowers. Charges are written to the shared record in csUserManager as well as to the
 * panel's count texts.
 */
#include "game/screens/arena/csArenaminiview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"

void csArenaminiview::OnEnable() {
    InitArenaminiview();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    // The solo unlock gates the whole countdown, so before that mission the three-on-three tickets
    // do not move here either.
    if (um != nullptr && info != nullptr && um->NORMALLASTMISSION() >= info->PVP1ON1UNLOCKMISSION) {
        StopCoroutine("CoRemaintime");
        StartCoroutine(CoRemaintime(), "CoRemaintime");
    }
}

void csArenaminiview::OnDisable() { StopCoroutine("CoRemaintime"); }

void csArenaminiview::InitArenaminiview() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    if (um == nullptr || info == nullptr) return;
    const auto coin = um->m_hashMyitems.find(arena::kArenacoin);
    // A player who owns no coins may have no entry at all, which counts as 0.
    const int32_t coins = coin == um->m_hashMyitems.end() ? 0 : coin->second.m_iCount;
    csIcon::SetText(m_strPvpcoincount, coins > 0 ? arena::Grouped(coins) : "0");
    const ZGS_RESET_PVPENEMYIES_SUCC_U& t = um->m_PvpInfos1;
    const int32_t mission = um->NORMALLASTMISSION();
    // A locked solo arena hides only its own block, and the three-on-three part below is still
    // decided by its own mission.
    if (mission < info->PVP1ON1UNLOCKMISSION) {
        csIcon::SetActive(m_objSoloback, false);
    } else {
        csIcon::SetActive(m_objSoloback, true);
        csIcon::SetText(m_strSoloticketcount,
                        arena::TicketCountText(t.PVP1ON1TICKETCOUNT, info->PVP1ON1TICKETMAX));
        csIcon::SetText(m_strSoloscore, arena::PointText(um->m_PvpInfos2.PVP1ON1SCORE));
        const csRow row = arena::League(1, um->m_PvpInfos2.PVP1ON1SCORE);
        csIcon::SetText(m_strSoloLevel, arena::Column(row, "LEVEL"));
        if (m_imgSolomark) m_imgSolomark->SetSprite(arena::SeriesMark(arena::IntColumn(row, "LEAGUE")));
        m_iSoloTicketseconds = arena::SoloTicketSeconds(t, *info);
    }
    if (mission < info->PVP3ON3UNLOCKMISSION) {
        csIcon::SetActive(m_obj3on3back, false);
        return;
    }
    csIcon::SetActive(m_obj3on3back, true);
    csIcon::SetText(m_str3on3ticketcount,
                    arena::TicketCountText(t.PVP3ON3TICKETCOUNT, info->PVP3ON3TICKETMAX));
    csIcon::SetText(m_str3on3score, arena::PointText(um->m_PvpInfos2.PVP3ON3SCORE));
    const csRow row = arena::League(2, um->m_PvpInfos2.PVP3ON3SCORE);
    csIcon::SetText(m_str3on3Level, arena::Column(row, "LEVEL"));
    if (m_img3on3mark) m_img3on3mark->SetSprite(arena::TierMark(arena::IntColumn(row, "LEAGUE")));
    // Counted to midnight whatever the stamp says: tickets refill at 00:00 UTC.
    m_iTicketseconds = arena::Ticket3on3Seconds(t, *info);
}

eng::Task csArenaminiview::CoRemaintime() {
    const csUserManager* start = csUserManager::INSTANCE.get();
    if (start == nullptr) co_return;
    // Both counts are read once here and then kept by the loop. After a change elsewhere the
    // coroutine must start again to see it.
    int32_t solo = start->m_PvpInfos1.PVP1ON1TICKETCOUNT;
    int32_t team = start->m_PvpInfos1.PVP3ON3TICKETCOUNT;
    while (true) {
        co_await eng::WaitSeconds(1.f);
        csUserManager* um = csUserManager::INSTANCE.get();
        const jsPvpinfo* info = arena::Pvpinfo();
        if (um == nullptr || info == nullptr) co_return;
        // The time is lowered only while tickets are missing, since the second test is skipped at
        // the maximum. With 2 of 5 held and 0 seconds left, the first step reaches -1, a charge of
        // 1 makes 3, and the time starts over.
        if (solo < info->PVP1ON1TICKETMAX && --m_iSoloTicketseconds < 0) {
            m_iSoloTicketseconds = info->PVP1ON1TICKETTIME;
            solo = std::min(solo + info->PVP1ON1TICKETCHARGE, info->PVP1ON1TICKETMAX);
            csIcon::SetText(m_strSoloticketcount, arena::TicketCountText(solo, info->PVP1ON1TICKETMAX));
            um->m_PvpInfos1.PVP1ON1TICKETCOUNT = solo;
            um->m_PvpInfos1.PVP1ON1CHARGETIME = arena::NowDigits();
        }
        // A locked three-on-three arena charges nothing.
        if (um->NORMALLASTMISSION() < info->PVP3ON3UNLOCKMISSION) continue;
        // Midnight fills the whole stock instead of adding a charge. Starting from 2 seconds, the
        // steps give 1, 0 and -1, so the refill comes in the third. The count then equals the
        // maximum and this branch rests.
        if (team < info->PVP3ON3TICKETMAX && --m_iTicketseconds < 0) {
            m_iTicketseconds = 0;
            team = info->PVP3ON3TICKETMAX;
            um->m_PvpInfos1.PVP3ON3TICKETCOUNT = team;
            csIcon::SetText(m_str3on3ticketcount, arena::TicketCountText(team, info->PVP3ON3TICKETMAX));
            um->m_PvpInfos1.PVP3ON3CHARGETIME = arena::NowDigits();
        }
    }
}
