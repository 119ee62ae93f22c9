/*
 * Draws the solo arena lobby from the state held in csUserManager and keeps its two countdowns
 * running. OnShow writes the standing, lists the opponents and starts CoRemaintime, which ticks
 * the ticket and season seconds once a second until OnHide stops it. WriteTickets and OnShow set
 * those seconds afresh from the stored times, and the coroutine counts the same two fields down. A
 * list refresh goes from the click to the server and back into ProcessResetPvpenemyies, which
 * redraws from csUserManager rather than from the reply. TeamRefusal gates the opening of an
 * opponent's details.
 */
#include "game/screens/arena/csArenasoloview.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/jsGamesettings.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csArenastoreview.h"
#include "game/screens/arena/csPvpenemyinfoview.h"
#include "game/screens/arena/csPvpuserinfoitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& obj) {
    if (obj) obj->SetActive(true);
}

}  // namespace

// The ship is checked before the operator, so a team without both is told about the ship first.
// Null means no objection, which is also the result when there is no user manager.
const char* csArenasoloview::TeamRefusal() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return nullptr;
    if (um->m_Pvpsoloteam.m_iSpaceshipid == 0)
        return "전투에는 배틀쉽이 필요합니다.\n배틀쉽 슬롯에 보유한 배틀쉽을 배치해주세요.";
    // Slot 0 is the one that must be filled; the other operator slots may be empty without a
    // refusal.
    if (um->m_Pvpsoloteam.m_iOperatorids[0] == 0)
        return "전투에는 오퍼레이터가 필요합니다.\n무기슬롯에 보유한 오퍼레이터를 배치해주세요.";
    return nullptr;
}

// Looks up the league row for the current solo score and reads its WINCOIN, so the amount follows
// the score and is not stored. Without a user manager it is 0.
int32_t csArenasoloview::Wincoin() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr ? arena::IntColumn(arena::League(1, um->m_PvpInfos2.PVP1ON1SCORE), "WINCOIN") : 0;
}

void csArenasoloview::OnShow() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um != nullptr) {
        WriteTickets();
        csIcon::SetText(m_strMyname, eng::EscapeRichText(um->m_strNickname));
        // The field has to be set before WriteSeason, which reads it, and it is the starting value
        // for the countdown.
        m_lRemainseconds = arena::SeasonSeconds(um->m_PvpInfos2.PVP1ON1SEASONEND);
        WriteSeason();
        const int32_t points = um->m_PvpInfos2.PVP1ON1SCORE;
        csIcon::SetText(m_strSoloscore, arena::PointText(points));
        // A player without a coin entry counts as holding 0 coins; the lookup adds no entry to the
        // map.
        const auto coin = um->m_hashMyitems.find(arena::kArenacoin);
        const int32_t coins = coin == um->m_hashMyitems.end() ? 0 : coin->second.m_iCount;
        csIcon::SetText(m_strMyarenacoin, coins > 0 ? arena::Grouped(coins) : "0");
        const csRow row = arena::League(1, points);
        const std::string level = arena::Column(row, "LEVEL");
        const int32_t league = arena::IntColumn(row, "LEAGUE");
        csIcon::SetText(m_strSoloLevel, level);
        csIcon::SetText(m_strMylevel,
                        "SERIES " + std::string(arena::SeriesName(league)) + " - LEVEL " + level);
        if (m_imgSolomark) m_imgSolomark->SetSprite(arena::SeriesMark(league));
        arena::ShowStreak(m_tfEffectlist.get(), row, um->m_PvpInfos2.PVP1ON1STREAK, true);
        RefreshEnemylist();
        // The running countdown is stopped by name before a new one starts. Two of them would both
        // lower the same fields, and the times would fall two seconds per second.
        StopCoroutine("CoRemaintime");
        StartCoroutine(CoRemaintime(), "CoRemaintime");
    }
    arena::StartDueTutorial(this);
    csUIView::OnShow();
}

// Nothing counts while the lobby is hidden. The next OnShow works both times out again from the
// stored values, so the pause leaves no gap.
void csArenasoloview::OnHide() {
    StopCoroutine("CoRemaintime");
    csUIView::OnHide();
}

// Also called after a refresh, while CoRemaintime may be running; the coroutine goes on from the
// seconds set here. Without the user manager or the arena settings the old texts stay.
void csArenasoloview::WriteTickets() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    if (um == nullptr || info == nullptr) return;
    m_iSoloTicketseconds = arena::SoloTicketSeconds(um->m_PvpInfos1, *info);
    csIcon::SetText(m_strSolotickettime, arena::Hms(m_iSoloTicketseconds));
    csIcon::SetText(m_strSoloticketcount,
                    arena::TicketCountText(um->m_PvpInfos1.PVP1ON1TICKETCOUNT, info->PVP1ON1TICKETMAX));
}

// Splits the seconds into whole days and the rest of a day: 200000 gives 2 days and 27200 seconds,
// which is 7 h 33 min 20 s.
void csArenasoloview::WriteSeason() {
    csIcon::SetText(m_strRemainday, std::to_string(m_lRemainseconds / 86400));
    csIcon::SetText(m_strRemaintime, arena::Hms(m_lRemainseconds % 86400));
}

void csArenasoloview::RefreshEnemylist() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    if (eng::GameObject* list = m_tfEnemylist.get()) {
        // Going from the last child to the first keeps the remaining indices valid even if a child
        // leaves the list at once.
        for (int i = list->childCount() - 1; i >= 0; --i) eng::Destroy(list->GetChild(i));
    }
    const int32_t wincoin = Wincoin();
    int32_t wins = 0;
    // Starts true, so an empty opponent list counts as fought out and shows that panel with 0
    // wins.
    bool allFought = true;
    for (const PvpEnemyBlock& enemy : um->m_PvpInfos1.ENEMIES) {
        if (m_pfPvpenemyitem != nullptr && m_tfEnemylist) {
            eng::GameObject* obj = eng::Instantiate(m_pfPvpenemyitem, m_tfEnemylist.get());
            obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
            obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            if (auto* row = obj->GetComponent<csPvpuserinfoitem>())
                row->InitPvpuserinfo(this, enemy, wincoin);
        }
        // A result of 0 is a fight still to come and 1 is a win; another value is fought but not
        // won. The counting stands outside the template check, so the totals hold even when no
        // rows can be made.
        if (enemy.BATTLERESULT == 1) ++wins;
        if (enemy.BATTLERESULT == 0) allFought = false;
    }
    const int32_t refresh = um->m_PvpInfos1.RESETCOUNT;
    if (m_btnRefresh)
        csIcon::SetActive(eng::Ref<eng::GameObject>(m_btnRefresh->FindChild("Selected")), refresh > 0);
    csIcon::SetText(m_strResetcount, std::to_string(std::max(refresh, 0)) + "\t");
    csIcon::SetActive(m_objListRefreshback, !allFought);
    csIcon::SetActive(m_objRefreshback, allFought);
    if (allFought) csIcon::SetText(m_strWincount, std::to_string(wins));
}

// Refuses before the details open, so a player with an incomplete team gets the reason here and
// not at the start of the fight.
void csArenasoloview::SelectEnemyitem(const PvpEnemyBlock& enemy) {
    if (const char* refusal = TeamRefusal()) {
        csMessagePopup::ShowPopup(refusal, false);
        return;
    }
    if (!m_Pvpenemyinfoview) return;
    m_Pvpenemyinfoview->gameObject()->SetActive(true);
    m_Pvpenemyinfoview->InitPvpenemyinfoview(enemy, Wincoin());
}

void csArenasoloview::OnClickedRefreshlist() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    const auto& enemies = um->m_PvpInfos1.ENEMIES;
    const bool allFought = std::all_of(enemies.begin(), enemies.end(),
                                       [](const PvpEnemyBlock& e) { return e.BATTLERESULT != 0; });
    // With no resets left the list can still be refreshed once the opponents have been fought.
    // With RESETCOUNT 0, results 1, 0, 1, 1 are ignored, while 1, 1, 1, 1 send the request.
    if (um->m_PvpInfos1.RESETCOUNT == 0 && !allFought) return;
    StartCoroutine(CoResetPvpenemyies(), "CoResetPvpenemyies");
}

eng::Task csArenasoloview::CoResetPvpenemyies() {
    // every refusal shows the one text; a batch without the answer shows nothing
    eng::TaskOf<csOutcome<ZGS_RESET_PVPENEMYIES_SUCC_U>> call =
        csRequestTask::Call<ZGS_RESET_PVPENEMYIES_SUCC_U>(
            [](csNetworkManager& n) { return n.SendResetPvpenemyies(); }, {.showUnreadable = false});
    const csOutcome<ZGS_RESET_PVPENEMYIES_SUCC_U> outcome = co_await call;
    ProcessResetPvpenemyies(outcome);
}

void csArenasoloview::ProcessResetPvpenemyies(const csOutcome<ZGS_RESET_PVPENEMYIES_SUCC_U>& outcome) {
    if (!outcome.ok()) return;
    // Both calls read csUserManager, so the new list and tickets must be stored there by the time
    // this runs.
    WriteTickets();
    RefreshEnemylist();
    // the reply table has added the reward to the items already
    const ZGS_RESET_PVPENEMYIES_SUCC_U& rec = outcome.value();
    const ZGS_MYITEM& reward = rec.REWARD[0];
    if (rec.ISREWARD == 1 && reward.m_iCount >= 1) {
        const csItemrecvPopup::csItems got{reward};
        csItemrecvPopup::ShowItemrecvPopup(&got);
    }
}

void csArenasoloview::OnClickedTeamsetting() {
    // the real editor comes from the navigator; the placeholder stays for a client without it
    if (csNavigator* nav = csNavigator::CURRENT)
        if (nav->ShowArenaTeamsetting(gameObject(), 0) != nullptr) return;
    Show(m_Pvpsolosetting);
}

void csArenasoloview::OnClickedShop() {
    csArenastoreview* store = m_Arenastore ? m_Arenastore->GetComponent<csArenastoreview>() : nullptr;
    if (store == nullptr) return;
    store->m_objHideBack = gameObject();
    // The store is activated before InitArenastore, which starts the list request as a coroutine
    // on it.
    store->gameObject()->SetActive(true);
    store->InitArenastore();
}

void csArenasoloview::OnClickedLeagueinfo() { Show(m_ArenasoloLeagueview); }

eng::Task csArenasoloview::CoRemaintime() {
    const csUserManager* start = csUserManager::INSTANCE.get();
    if (start == nullptr) co_return;
    int32_t solo = start->m_PvpInfos1.PVP1ON1TICKETCOUNT;
    while (true) {
        co_await eng::WaitSeconds(1.f);
        // The user manager and the settings are fetched again after the wait, since either may be
        // gone a second later; the countdown then ends.
        csUserManager* um = csUserManager::INSTANCE.get();
        const jsPvpinfo* info = arena::Pvpinfo();
        if (um == nullptr || info == nullptr) co_return;
        if (solo < info->PVP1ON1TICKETMAX) {
            csIcon::SetText(m_strSolotickettime, arena::Hms(m_iSoloTicketseconds));
            // The text is written before the step down, so 0 is still shown. With 1 left, a tick
            // shows 1 and stores 0; the next shows 0, reaches -1 and starts a new period with a
            // ticket charge.
            if (--m_iSoloTicketseconds < 0) {
                m_iSoloTicketseconds = info->PVP1ON1TICKETTIME;
                // The charge is capped at the maximum: 4 tickets plus a charge of 2 with a maximum
                // of 5 gives 5.
                solo = std::min(solo + info->PVP1ON1TICKETCHARGE, info->PVP1ON1TICKETMAX);
                csIcon::SetText(m_strSoloticketcount, arena::TicketCountText(solo, info->PVP1ON1TICKETMAX));
                // The charge is written back with its time, so a later WriteTickets, which reads
                // the same record, carries on from it.
                um->m_PvpInfos1.PVP1ON1TICKETCOUNT = solo;
                um->m_PvpInfos1.PVP1ON1CHARGETIME = arena::NowDigits();
            }
        }
        // Stops at 0, which keeps WriteSeason from being given a negative time.
        if (m_lRemainseconds >= 1) {
            --m_lRemainseconds;
            WriteSeason();
        }
    }
}
