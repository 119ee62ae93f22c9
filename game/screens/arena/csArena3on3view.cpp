/*
 * Runs the three-on-three arena lobby from the user state in csUserManager and the league table in
 * m_hashPvpCsvs[2]. OnShow writes the texts, starts a one-second countdown and requests the
 * ranking of the user's league; the start button does nothing until that reply has set
 * m_bRankingready. A start passes the team checks, then goes straight on with a ticket or asks
 * about crystals without one, and CoPvp3on3Start hands the matched opponent to the navigator.
 * OnHide stops the countdown and clears the flag, so the next show has to wait for a ranking
 * again.
 */
#include "game/screens/arena/csArena3on3view.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/jsGamesettings.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csArenainfoViews.h"
#include "game/screens/arena/csArenastoreview.h"
#include "game/screens/arena/csPvpgradeView.h"
#include "game/screens/arena/csRankitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

using arena::Popupmessage;

// The three-on-three table's row under a key, or none (a key from a broken row included).
csRow LeagueRow(int32_t key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // The table is tested as well as the store because it is dereferenced next. An unknown key
    // gives nullptr just like an unloaded table, so callers have one missing case to handle.
    if (db == nullptr || !db->m_hashPvpCsvs[2]) return nullptr;
    const auto it = db->m_hashPvpCsvs[2]->find(key);
    return it == db->m_hashPvpCsvs[2]->end() ? nullptr : it->second;
}

// An empty cell is no reward: a bare "X" would say nothing, so the label goes.
void SeasonReward(const eng::Ref<eng::Text>& label, const std::string& cell) {
    // A cell of "0" is not empty, so it shows as "X0", while "30" shows as "X30".
    csIcon::SetText(label, cell.empty() ? std::string() : "X" + cell);
    if (label) label->gameObject()->SetActive(!cell.empty());
}

// The tab's second child is its selected look. A tab with fewer than two children is left as it
// is, which keeps GetChild(1) in range.
void Select(const eng::Ref<eng::GameObject>& tab, bool on) {
    if (eng::GameObject* t = tab.get(); t != nullptr && t->childCount() > 1) t->GetChild(1)->SetActive(on);
}

}  // namespace

// The row count serves as the key of the top row, so the table's keys must run from 1 without
// gaps. With a top row of 900 points the base is 1000: 500 points give (1000 - 500) / 1000 = 50
// percent, and 5000 points give a negative share that is raised to 0. The added 100 keeps a player
// who has just reached the top row at 10 percent rather than 0.
float csArena3on3view::TopPercent(int32_t points) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_hashPvpCsvs[2]) return 0.f;
    const csRow top = LeagueRow(static_cast<int32_t>(db->m_hashPvpCsvs[2]->size()));
    const float base = static_cast<float>(arena::IntColumn(top, "LEAGUEPOINT")) + 100.f;
    const float p = (base - static_cast<float>(points)) / base;
    return std::max(p, 0.f) * 100.f;
}

void csArena3on3view::Start() {
    const jsPvpinfo* info = arena::Pvpinfo();
    csIcon::SetText(m_strCrystalstart, "-<size=28>" + std::to_string(info ? info->PVP3ON3TICKETCRYSTAL : 0) +
                                           arena::Popupcode("csArena3on3view1-1"));
    csUIView::Start();
}

void csArena3on3view::OnShow() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    // Without the user or the settings no text is written and no request goes out, but the base
    // class is still told of the show at the end.
    if (um != nullptr && info != nullptr) {
        const ZGS_RESET_PVPENEMYIES_SUCC_U& t = um->m_PvpInfos1;
        const ZGS_GET_PVPINFOS_SUCC_U& rec = um->m_PvpInfos2;
        m_iTicketseconds = arena::Ticket3on3Seconds(t, *info);
        csIcon::SetText(m_str3on3tickettime, arena::Hms(m_iTicketseconds));
        csIcon::SetText(m_str3on3ticketcount,
                        arena::TicketCountText(t.PVP3ON3TICKETCOUNT, info->PVP3ON3TICKETMAX));
        csIcon::SetText(m_strMyname, eng::EscapeRichText(um->m_strNickname));
        m_lRemainseconds = arena::SeasonSeconds(rec.PVP3ON3SEASONEND);
        WriteSeason();
        const int32_t points = rec.PVP3ON3SCORE;
        csIcon::SetText(m_str3on3score, arena::PointText(points));
        const auto coin = um->m_hashMyitems.find(arena::kArenacoin);
        const int32_t coins = coin == um->m_hashMyitems.end() ? 0 : coin->second.m_iCount;
        csIcon::SetText(m_strMyarenacoin, coins > 0 ? arena::Grouped(coins) : "0");
        const csRow row = arena::League(2, points);
        const std::string level = arena::Column(row, "LEVEL");
        const int32_t league = arena::IntColumn(row, "LEAGUE");
        csIcon::SetText(m_str3on3Level, level);
        // DOWNLEVEL is a row key of this same table, not a league number, so the league and level
        // to fall to are read from a second row.
        const csRow down = LeagueRow(arena::IntColumn(row, "DOWNLEVEL"));
        csIcon::SetText(m_strDownleaguealim, eng::Format(arena::Popupcode("csArena3on3view1-2"),
                                                         arena::TierName(arena::IntColumn(down, "LEAGUE")),
                                                         arena::Column(down, "LEVEL")));
        // Shares below 1 percent take their own format text. With a base of 1000, 995 points give
        // 0.5 and use the first code, 500 points give 50 and use the second.
        const float p = TopPercent(points);
        csIcon::SetText(
            m_strRanking2,
            eng::Format(arena::Popupcode(p < 1.f ? "csArena3on3view1-3" : "csArena3on3view1-4"), p));
        const std::string tier(arena::TierName(league));
        csIcon::SetText(m_str3on3Leaguename, tier);
        csIcon::SetText(m_strRankleaguename, tier);
        if (m_img3on3mark) m_img3on3mark->SetSprite(arena::TierMark(league));
        if (m_imgMinimark) m_imgMinimark->SetSprite(arena::TierMark(league));
        csIcon::SetText(m_strTiername, tier + " - LEVEL " + level);
        csIcon::SetText(m_strWinlose,
                        eng::Format(arena::Popupcode("csArena3on3view1-5"), rec.PVP3ON3WIN, rec.PVP3ON3LOSE));
        arena::ShowStreak(m_tfEffectlist.get(), row, rec.PVP3ON3STREAK, false);
        SeasonReward(m_strFinishCrystal, arena::Column(row, "DATA22"));
        SeasonReward(m_strFinishPvpcoin, arena::Column(row, "DATA33"));
        // The two conditions are opposites for a whole number, so one tag is on at a time: the
        // first with a ticket left, the second with none.
        csIcon::SetActive(m_Starttagname[0], t.PVP3ON3TICKETCOUNT > 0);
        csIcon::SetActive(m_Starttagname[1], t.PVP3ON3TICKETCOUNT < 1);
        // Stopped before it is started, since two countdowns running at once would take two
        // seconds off per second.
        StopCoroutine("CoRemaintime");
        StartCoroutine(CoRemaintime(), "CoRemaintime");
        // Cleared before the request goes out, so the start stays shut until the ranking for this
        // show arrives.
        m_bRankingready = false;
        StartCoroutine(CoGetPvpranking(league), "CoGetPvpranking");
        arena::StartDueTutorial(this);
        const int32_t prev = um->m_iPvp3on3prevScore;
        const int32_t prevLeague = arena::IntColumn(arena::League(2, prev), "LEAGUE");
        // A previous score of 0 counts as none and announces nothing. Moving from 100 to 200
        // points inside one league is silent too; from 100 to 600, across a league border at 500,
        // the popup appears.
        if (prev >= 1 && prevLeague != league && prev != points) {
            const bool up = prev < points;
            auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(up ? kGradeupPath : kGradedownPath);
            if (tmpl != nullptr) {
                eng::GameObject* obj = eng::Instantiate(tmpl, gameObject());
                obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
                obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                // Both components are looked up on whichever prefab was loaded, and the one that
                // is present gets the current points.
                if (auto* view = obj->GetComponent<csPvpgradeupView>()) view->InitPvpgradeupView(points);
                if (auto* view = obj->GetComponent<csPvpgradedownview>()) view->InitPvpgradedownView(points);
            }
            // The points before the battle become the points now once the ranking of this league
            // answers (the reply table applies it), so the change is announced once.
        }
    }
    csUIView::OnShow();
}

void csArena3on3view::OnHide() {
    m_bRankingready = false;
    StopCoroutine("CoRemaintime");
    csUIView::OnHide();
}

// Splits the seconds into whole days and a clock for the rest: 90061 seconds give "1" and 3661
// seconds, written as 01:01:01.
void csArena3on3view::WriteSeason() {
    csIcon::SetText(m_strRemainday, std::to_string(m_lRemainseconds / 86400));
    csIcon::SetText(m_strRemaintime, arena::Hms(m_lRemainseconds % 86400));
}

void csArena3on3view::OnClickedTeamsetting() {
    // A null result means that the navigator has no editor to offer, and then the lobby's own
    // panel opens instead. The argument 1 stands for the three-on-three editor.
    if (csNavigator* nav = csNavigator::CURRENT)
        if (nav->ShowArenaTeamsetting(gameObject(), 1) != nullptr) return;
    if (!m_Arena3on3Teamsetting) return;
    if (auto* view = m_Arena3on3Teamsetting->GetComponent<csUIView>()) view->m_objHideBack = gameObject();
    m_Arena3on3Teamsetting->SetActive(true);
}

void csArena3on3view::OnClickedShop() {
    csArenastoreview* store = m_Arenastore ? m_Arenastore->GetComponent<csArenastoreview>() : nullptr;
    if (store == nullptr) return;
    // The object to go back to is set before the store becomes active, so it is in place when the
    // store shows. The store is filled after that.
    store->m_objHideBack = gameObject();
    store->gameObject()->SetActive(true);
    store->InitArenastore();
}

void csArena3on3view::OnClickedLeagueinfo() {
    if (m_Arena3on3Leagueview) m_Arena3on3Leagueview->SetActive(true);
}

void csArena3on3view::OnClickedRankrewardinfo() {
    auto* view = m_Arena3on3RankingrewardView
                     ? m_Arena3on3RankingrewardView->GetComponent<csArena3on3RankingrewardView>()
                     : nullptr;
    if (view == nullptr) return;
    view->gameObject()->SetActive(true);
    // Passes the total rank from the last ranking shown; it is 0 until one has arrived.
    view->InitRewardview(m_iMytotalrank);
}

void csArena3on3view::OnClickedCuranking() { DrawRanking(true); }
void csArena3on3view::OnClickedTotalranking() { DrawRanking(false); }

// Redraws one of the two lists kept in m_Ranking, so switching tabs sends no request. The user's
// own row is not created here but refilled: its rank follows the tab, while its points come from
// the user state in both.
void csArena3on3view::DrawRanking(bool current) {
    Select(m_btnCurrank, current);
    Select(m_btnTotalrank, !current);
    const auto& entries = current ? m_Ranking.CURRANKING : m_Ranking.TOTALRANKING;
    if (eng::GameObject* parent = m_tfRankparent.get()) {
        // Runs from the last child down, so the indexes still to come stay right even when a child
        // leaves the list at once.
        for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(parent->GetChild(i));
        for (const RankingRowBlock& e : entries) {
            if (m_pfRankitem == nullptr) break;
            eng::GameObject* obj = eng::Instantiate(m_pfRankitem, parent);
            if (auto* row = obj->GetComponent<csRankitem>())
                row->InitRankitem(e.USERINDEX, e.RANK, eng::Utf16ToUtf8(e.NICKNAME), e.SCORE);
            obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
            obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        }
    }
    const csUserManager* um = csUserManager::INSTANCE.get();
    csRankitem* mine = m_objMyRank ? m_objMyRank->GetComponent<csRankitem>() : nullptr;
    if (mine != nullptr && um != nullptr)
        mine->InitRankitem(um->m_iUserindex, current ? m_Ranking.MYCURRANK : m_Ranking.MYTOTALRANK,
                           um->m_strNickname, um->m_PvpInfos2.PVP3ON3SCORE);
}

eng::Task csArena3on3view::CoGetPvpranking(int32_t league) {
    // a failure shows nothing
    eng::TaskOf<csOutcome<ZGS_GET_PVPRANKING_SUCC_U>> call = csRequestTask::Call<ZGS_GET_PVPRANKING_SUCC_U>(
        [league](csNetworkManager& n) { return n.SendGetPvpranking(league); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_PVPRANKING_SUCC_U> outcome = co_await call;
    ProcessGetPvpranking(outcome);
}

// Ends in one of three ways: a readable ranking is shown, an unreadable one of the expected opcode
// is shown as empty, and other outcomes change nothing. In the last case m_bRankingready stays
// false and the start button remains without effect.
void csArena3on3view::ProcessGetPvpranking(const csOutcome<ZGS_GET_PVPRANKING_SUCC_U>& outcome) {
    // A ranking the decoder refuses (too many rows) shows as one without rows and without ranks:
    // none of its values is used, and the start button works all the same.
    if (outcome.ok())
        ShowPvpranking(outcome.value());
    else if (outcome.unreadable() &&
             outcome.answer().Opcode() == proto::Op(ZGSProtocol::ZGS_GET_PVPRANKING_SUCC_U))
        ShowPvpranking({});
}

void csArena3on3view::ShowPvpranking(const ZGS_GET_PVPRANKING_SUCC_U& rec) {
    // Stored before drawing, because DrawRanking reads m_Ranking and not the argument.
    m_Ranking = rec;
    OnClickedCuranking();
    // A rank below 1 means unranked: the current rank becomes an empty text and the total rank a
    // fixed one. Rank 3 is written as "3 <size=25>rd</size>".
    const int32_t cur = m_Ranking.MYCURRANK;
    csIcon::SetText(m_strCurranking, cur < 1 ? std::string()
                                             : std::to_string(cur) + " <size=25>" +
                                                   std::string(arena::Ordinal(cur)) + "</size>");
    const int32_t total = m_Ranking.MYTOTALRANK;
    csIcon::SetText(m_strRanking1,
                    total < 1 ? arena::Popupcode("csArena3on3view1-6") : std::to_string(total));
    m_bRankingready = true;
    m_iMytotalrank = total;
}

void csArena3on3view::OnClickedStartgame() {
    if (!m_bRankingready) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // Stops at the first incomplete team, checking the battleship before the first operator. The
    // editor is opened and the popup follows, and no request is sent.
    for (const csTeamloadout& team : um->m_Pvp3on3team) {
        const char* key = team.m_iSpaceshipid == 0      ? "csArena3on3View-1"
                          : team.m_iOperatorids[0] == 0 ? "csArena3on3View-2"
                                                        : nullptr;
        if (key == nullptr) continue;
        OnClickedTeamsetting();
        csMessagePopup::ShowPopup(Popupmessage(key), false);
        return;
    }
    // The count is read at the click, so a refill made by the countdown while the lobby is open
    // already counts.
    if (um->m_PvpInfos1.PVP3ON3TICKETCOUNT != 0) {
        StartCoroutine(CoPvp3on3Start(false), "CoPvp3on3Start");
        return;
    }
    const jsPvpinfo* info = arena::Pvpinfo();
    const std::string question = Popupmessage("csArena3on3View-3-1") +
                                 std::to_string(info ? info->PVP3ON3TICKETCRYSTAL : 0) +
                                 Popupmessage("csArena3on3View-3-2");
    // The popup may be answered after this view is gone, so the callbacks hold a Ref and test it
    // instead of using a bare this.
    eng::Ref<csArena3on3view> self(this);
    csMessagePopup::ShowQuestion(
        question,
        [self] {
            if (self) self->StartWithCrystal();
        },
        [self] {
            if (self) self->OnCrystalCancel();
        });
}

void csArena3on3view::StartWithCrystal() { StartCoroutine(CoPvp3on3Start(true), "CoPvp3on3Start"); }

eng::Task csArena3on3view::CoPvp3on3Start(bool crystal) {
    const int32_t flag = crystal ? 1 : 0;
    // Only this request's own refusal has texts; another reply instead shows nothing.
    eng::TaskOf<csOutcome<ZGS_PVP3ON3_START_SUCC_U>> call = csRequestTask::Call<ZGS_PVP3ON3_START_SUCC_U>(
        [flag](csNetworkManager& n) { return n.SendPvp3on3Start(flag); },
        {.showRefusal = false, .showUnreadable = false});
    // The coroutine waits here for the reply, and the outcome is handled in a plain method
    // afterwards.
    const csOutcome<ZGS_PVP3ON3_START_SUCC_U> outcome = co_await call;
    ProcessPvp3on3Start(outcome);
}

// On success the quest refresh comes before the battle hand-over and the gold refresh after it.
// Refusal codes 1 and 2 have their own texts; others, and a refusal that cannot be read and so
// counts as 0, get the general one. Failures of another kind pass silently.
void csArena3on3view::ProcessPvp3on3Start(const csOutcome<ZGS_PVP3ON3_START_SUCC_U>& outcome) {
    if (outcome.ok()) {
        csLobbyHub* hub = csLobbyHub::CURRENT;
        if (hub != nullptr) hub->RefreshQuest();
        if (csNavigator* nav = csNavigator::CURRENT)
            nav->Pvp3on3start(outcome.value().OPPONENT[0], outcome.value().BATTLEKEY);
        if (hub != nullptr) hub->RefreshMygold();
    } else if (const std::optional<int32_t> code = outcome.refusedAs<ZGS_PVP3ON3_START_FAIL_U>();
               code || outcome.undecoded(ZGSProtocol::ZGS_PVP3ON3_START_FAIL_U)) {
        // Its own refusal that does not read shows the generic text.
        const int32_t c = code.value_or(0);
        csMessagePopup::ShowPopup(c == 1   ? "티켓이 부족하여 시작할 수 없습니다."
                                  : c == 2 ? "크리스탈이 부족하여 시작할 수 없습니다."
                                           : csRequestTask::kFailText,
                                  false);
    }
}

// Ticks once a second for two countdowns. The ticket time is shown first and lowered afterwards,
// so a start at 2 shows 2, 1 and 0, and the tick that shows 0 also fills the tickets. The season
// time is lowered first and then shown, and it stops at 0.
eng::Task csArena3on3view::CoRemaintime() {
    const csUserManager* start = csUserManager::INSTANCE.get();
    if (start == nullptr) co_return;
    int32_t team = start->m_PvpInfos1.PVP3ON3TICKETCOUNT;
    while (true) {
        co_await eng::WaitSeconds(1.f);
        // Looked up again after each wait, since the user state may have gone in the meantime;
        // that ends both countdowns.
        csUserManager* um = csUserManager::INSTANCE.get();
        const jsPvpinfo* info = arena::Pvpinfo();
        if (um == nullptr || info == nullptr) co_return;
        if (team < info->PVP3ON3TICKETMAX) {
            csIcon::SetText(m_str3on3tickettime, arena::Hms(m_iTicketseconds));
            if (--m_iTicketseconds < 0) {
                m_iTicketseconds = 0;
                // The refill goes straight to the maximum instead of adding one ticket. Raising
                // the local count as well closes this branch for the rest of the show.
                team = info->PVP3ON3TICKETMAX;
                um->m_PvpInfos1.PVP3ON3TICKETCOUNT = team;
                csIcon::SetText(m_str3on3ticketcount, arena::TicketCountText(team, info->PVP3ON3TICKETMAX));
                um->m_PvpInfos1.PVP3ON3CHARGETIME = arena::NowDigits();
            }
        }
        if (m_lRemainseconds >= 1) {
            --m_lRemainseconds;
            WriteSeason();
        }
    }
}
