/*
 * Fills the arena's league tables and ranking reward bands and runs their ticket and season
 * countdowns while a screen is shown. Each OnShow reads the records held by csUserManager, writes
 * the texts, stores the remaining seconds in the view and then restarts a coroutine that ticks
 * once a second; OnHide stops it. The coroutines count down from those stored seconds, so the
 * seconds have to be set before the start. When a ticket countdown runs out, the new count and
 * charge time go back into csUserManager.
 */
#include "game/screens/arena/csArenainfoViews.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"

namespace {

// Splits the seconds into whole days and the clock time left over: 90061 gives "1" and 01:01:01.
void WriteSeason(const eng::Ref<eng::Text>& day, const eng::Ref<eng::Text>& time, int64_t seconds) {
    csIcon::SetText(day, std::to_string(seconds / 86400));
    csIcon::SetText(time, arena::Hms(seconds % 86400));
}

// The three-on-three refill of the information screens: they refill when the count reaches 0.
struct Refill3on3 {
    // The count as it was when the countdown began. A later change of the stored count is not seen
    // here, so the coroutine has to be restarted after one. Once it equals the maximum, Step does
    // nothing more.
    int32_t held = 0;
    void Step(int32_t& seconds, const eng::Ref<eng::Text>& time, const eng::Ref<eng::Text>& count) {
        csUserManager* um = csUserManager::INSTANCE.get();
        const jsPvpinfo* info = arena::Pvpinfo();
        if (um == nullptr || info == nullptr || held >= info->PVP3ON3TICKETMAX) return;
        // The time is written before it is lowered, so the text shows the second now ending. From
        // 2 the steps show 00:00:02 and then 00:00:01, and the second of them refills.
        csIcon::SetText(time, arena::Hms(seconds));
        if (--seconds > 0) return;
        held = info->PVP3ON3TICKETMAX;
        um->m_PvpInfos1.PVP3ON3TICKETCOUNT = held;
        csIcon::SetText(count, arena::TicketCountText(held, info->PVP3ON3TICKETMAX));
        um->m_PvpInfos1.PVP3ON3CHARGETIME = arena::NowDigits();
    }
};

// The table of the mode and the key of a row in it (0 when the row is not in it).
const csIntTable<csRow>* Table(int32_t mode) {
    // The mode is used as an array index, so it is checked against 0 to 2 first. The pointer
    // returned points into the loaded data and must not be kept beyond it.
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || mode < 0 || mode > 2 || !db->m_hashPvpCsvs[static_cast<size_t>(mode)])
        return nullptr;
    return &*db->m_hashPvpCsvs[static_cast<size_t>(mode)];
}

csRow At(const csIntTable<csRow>* table, int32_t key) {
    if (table == nullptr) return nullptr;
    const auto it = table->find(key);
    // A missing key gives an empty row, which callers use to tell that the table has ended.
    return it == table->end() ? nullptr : it->second;
}

// "X" and the cell in the text, its slot (the text's parent) hidden for an empty cell.
void Reward(const eng::Ref<eng::Text>& text, const csRow& row, const char* column) {
    if (!text) return;
    // Only an empty cell hides the slot. A cell of "0" still counts as a reward and shows "X0".
    const std::string cell = arena::Column(row, column);
    text->SetText("X" + cell);
    if (eng::Transform* slot = text->transform()->parent()) slot->gameObject()->SetActive(!cell.empty());
}

}  // namespace

// ---- ranking rewards ----

void csRankingrewarditem::InitRewarditem(const std::string& /*label*/, const csRow& row, int32_t rank,
                                         bool here) {
    csIcon::SetActive(m_objHere, here);
    // The rank is written only in the row that holds it; the other rows keep the text they had.
    if (here) csIcon::SetText(m_strMyRanking, std::to_string(rank) + std::string(arena::Ordinal(rank)));
    csIcon::SetText(m_strCrystal, arena::Column(row, "DATA22"));
    csIcon::SetText(m_strGold, arena::Column(row, "DATA33"));
    // An item number missing from the item table leaves the icon empty.
    if (m_imgCrystalicon) m_imgCrystalicon->SetSprite(inventory::ItemSprite(arena::IntColumn(row, "DATA2")));
}

// Seven starts bound six bands, and the last start, 51, serves only as the end of the sixth. Rank
// 21 passes 11 but not 26 and gives 4; ranks 0 and 51 fit no pair and give -1.
int32_t csArena3on3RankingrewardView::Band(int32_t rank) {
    for (size_t i = 0; i + 1 < kBandStarts.size(); ++i)
        if (rank >= kBandStarts[i] && rank < kBandStarts[i + 1]) return static_cast<int32_t>(i);
    return -1;
}

void csArena3on3RankingrewardView::InitRewardview(int32_t totalrank) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t band = Band(totalrank);
    for (size_t i = 0; i < m_Rankingitems.size(); ++i) {
        csRankingrewarditem* item = m_Rankingitems[i].get();
        if (item == nullptr) continue;
        // Reward rows are keyed by the first rank of their band, so item 4 looks up key 11. With
        // no such key the item still gets an empty row, which replaces the texts of an earlier
        // show. A band of -1 equals no index and marks no item.
        csRow row;
        if (db != nullptr)
            if (const auto it = db->m_hashRankingrewardCsvs.find(kBandStarts[i]);
                it != db->m_hashRankingrewardCsvs.end())
                row = it->second;
        item->InitRewarditem(std::string(), row, totalrank, band == static_cast<int32_t>(i));
    }
}

void csArena3on3RankingrewardView::OnShow() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    if (um != nullptr && info != nullptr) {
        m_iTicketseconds = arena::Ticket3on3Seconds(um->m_PvpInfos1, *info);
        csIcon::SetText(m_str3on3tickettime, arena::Hms(m_iTicketseconds));
        csIcon::SetText(m_str3on3ticketcount,
                        arena::TicketCountText(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, info->PVP3ON3TICKETMAX));
        m_lRemainseconds = arena::SeasonSeconds(um->m_PvpInfos2.PVP3ON3SEASONEND);
        WriteSeason(m_strRemainday, m_strRemaintime, m_lRemainseconds);
        // Stopping first keeps a single countdown alive; two of them would take two seconds off
        // the same fields every second.
        StopCoroutine("CoRemaintime");
        StartCoroutine(CoRemaintime(), "CoRemaintime");
    }
    csUIView::OnShow();
}

void csArena3on3RankingrewardView::OnHide() {
    StopCoroutine("CoRemaintime");
    csUIView::OnHide();
}

eng::Task csArena3on3RankingrewardView::CoRemaintime() {
    const csUserManager* start = csUserManager::INSTANCE.get();
    if (start == nullptr) co_return;
    Refill3on3 refill{start->m_PvpInfos1.PVP3ON3TICKETCOUNT};
    while (true) {
        co_await eng::WaitSeconds(1.f);
        refill.Step(m_iTicketseconds, m_str3on3tickettime, m_str3on3ticketcount);
        // The season time is lowered before it is written, unlike the ticket time, and it rests at
        // 0.
        if (m_lRemainseconds >= 1) WriteSeason(m_strRemainday, m_strRemaintime, --m_lRemainseconds);
    }
}

// ---- league tables ----

void csArenaLeagueviewBase::OnShow() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsPvpinfo* info = arena::Pvpinfo();
    const int32_t mode = Mode();
    if (um != nullptr && info != nullptr) {
        // Own hands over references, so the writes below land in the concrete screen's own fields
        // even though the struct is const.
        const Arenafields own = Own();
        const ZGS_RESET_PVPENEMYIES_SUCC_U& t = um->m_PvpInfos1;
        const bool solo = mode == 1;
        own.ticketseconds = solo ? arena::SoloTicketSeconds(t, *info) : arena::Ticket3on3Seconds(t, *info);
        csIcon::SetText(own.tickettime, arena::Hms(own.ticketseconds));
        csIcon::SetText(own.ticketcount,
                        solo ? arena::TicketCountText(t.PVP1ON1TICKETCOUNT, info->PVP1ON1TICKETMAX)
                             : arena::TicketCountText(t.PVP3ON3TICKETCOUNT, info->PVP3ON3TICKETMAX));
        const ZGS_GET_PVPINFOS_SUCC_U& rec = um->m_PvpInfos2;
        m_lRemainseconds = arena::SeasonSeconds(solo ? rec.PVP1ON1SEASONEND : rec.PVP3ON3SEASONEND);
        WriteSeason(m_strRemainday, m_strRemaintime, m_lRemainseconds);
        const int32_t points = solo ? rec.PVP1ON1SCORE : rec.PVP3ON3SCORE;
        csIcon::SetText(own.score, points < 1 ? "0 PT" : arena::Grouped(points) + " <size=20>PT</size>");

        const csIntTable<csRow>* table = Table(mode);
        const csRow current = arena::League(mode, points);
        // The key of the current row is found by comparing rows, so League has to return a row of
        // this same table. The three slots then take this key and the next two: 600 points in a
        // table starting at 100, 500 and 900 give key 2, and the slots ask for 2, 3 and 4.
        int32_t key = 0;
        if (table != nullptr)
            for (const auto& [k, row] : *table)
                if (row == current) key = k;
        // An earlier show may have hidden both blocks, so they are switched on before the slots
        // are filled.
        csIcon::SetActive(m_objLastLeagueinfo, true);
        csIcon::SetActive(m_objLastScore, true);
        for (size_t i = 0; i < 3; ++i) {
            const csRow row = At(table, key + static_cast<int32_t>(i));
            if (!row) {
                // No third row means that the table ends within the slots shown, so the blocks
                // belonging to the last slot go.
                if (i == 2) {
                    csIcon::SetActive(m_objLastLeagueinfo, false);
                    csIcon::SetActive(m_objLastScore, false);
                    break;
                }
                if (solo) {
                    // The solo table hides the second row's icon and score blocks.
                    if (own.marks[i])
                        if (eng::Transform* p = own.marks[i]->transform()->parent())
                            p->gameObject()->SetActive(false);
                    if (m_strLeaguescores[i])
                        if (eng::Transform* p = m_strLeaguescores[i]->transform()->parent())
                            if (eng::Transform* gp = p->parent()) gp->gameObject()->SetActive(false);
                }
                continue;
            }
            const int32_t league = arena::IntColumn(row, "LEAGUE");
            const std::string level = arena::Column(row, "LEVEL");
            csIcon::SetText(m_strLeaguenames[i],
                            solo ? "SERIES " + std::string(arena::SeriesName(league)) + " - Lv." + level
                                 : std::string(arena::TierName(league)) + " - Lv." + level);
            csIcon::SetText(m_strLeaguescores[i], arena::Column(row, "LEAGUEPOINT") + "PT");
            if (own.marks[i])
                own.marks[i]->SetSprite(solo ? arena::SeriesMark(league) : arena::TierMark(league));
            Reward(m_strStartCrystals[i], row, "DATA11");
            // The same column means different rewards: DATA22 holds coins in the solo table but
            // crystals in the three-on-three table, whose coins are in DATA33.
            if (solo) {
                Reward(m_strFinishPvpcoins[i], row, "DATA22");
            } else {
                Reward(m_strFinishCrystals[i], row, "DATA22");
                Reward(m_strFinishPvpcoins[i], row, "DATA33");
            }
        }
        if (eng::Slider* bar = m_sldProgress.get()) {
            const float low = static_cast<float>(arena::IntColumn(current, "LEAGUEPOINT"));
            // The bar runs from the current row's points to the next row's, so 600 points sit
            // between 500 and 900. In the top row there is no next one and both ends are equal.
            const csRow next = At(table, key + 1);
            bar->SetMinValue(low);
            bar->SetMaxValue(next ? static_cast<float>(arena::IntColumn(next, "LEAGUEPOINT")) : low);
            bar->SetValue(static_cast<float>(points));
        }
        StopCoroutine("CoRemaintime");
        StartCoroutine(CoRemaintime(), "CoRemaintime");
    }
    csUIView::OnShow();
}

void csArenaLeagueviewBase::OnHide() {
    StopCoroutine("CoRemaintime");
    csUIView::OnHide();
}

eng::Task csArenaLeagueviewBase::CoRemaintime() {
    const csUserManager* start = csUserManager::INSTANCE.get();
    if (start == nullptr) co_return;
    const bool solo = Mode() == 1;
    // These references point into the view and are used after every wait, so the coroutine must
    // not outlive the view.
    const Arenafields own = Own();
    Refill3on3 refill{start->m_PvpInfos1.PVP3ON3TICKETCOUNT};
    int32_t held = start->m_PvpInfos1.PVP1ON1TICKETCOUNT;
    while (true) {
        co_await eng::WaitSeconds(1.f);
        csUserManager* um = csUserManager::INSTANCE.get();
        const jsPvpinfo* info = arena::Pvpinfo();
        if (um == nullptr || info == nullptr) co_return;
        if (!solo) {
            refill.Step(own.ticketseconds, own.tickettime, own.ticketcount);
        } else if (held < info->PVP1ON1TICKETMAX) {
            csIcon::SetText(own.tickettime, arena::Hms(own.ticketseconds));
            // A solo charge comes one step after 0, not on reaching it. From 1 the steps show
            // 00:00:01 and 00:00:00, and the second one charges.
            if (--own.ticketseconds < 0) {
                own.ticketseconds = info->PVP1ON1TICKETTIME;
                // The charge is capped at the maximum: 4 held with a charge of 2 and a maximum of
                // 5 gives 5. Below the maximum, the restarted time counts towards the next charge.
                held = std::min(held + info->PVP1ON1TICKETCHARGE, info->PVP1ON1TICKETMAX);
                um->m_PvpInfos1.PVP1ON1TICKETCOUNT = held;
                csIcon::SetText(own.ticketcount, arena::TicketCountText(held, info->PVP1ON1TICKETMAX));
                um->m_PvpInfos1.PVP1ON1CHARGETIME = arena::NowDigits();
            }
        }
        if (m_lRemainseconds >= 1) WriteSeason(m_strRemainday, m_strRemaintime, --m_lRemainseconds);
    }
}
