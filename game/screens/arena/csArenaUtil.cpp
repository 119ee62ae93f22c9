/*
 * Turns league rows, ticket counts, clock values and saved preferences into the texts, seconds and
 * sprites that arena screens show. League finds a row, Column and IntColumn read its fields, and
 * ShowStreak feeds those through StreakBonus into the panels. Table data, navigator, lobby hub and
 * user data are reached through globals looked up on each call and checked for null, so a missing
 * one gives an empty text, a zero or a null instead of a crash. The functions here keep no state
 * of their own between calls.
 */
#include "game/screens/arena/csArenaUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csBundleManager.h"
#include "game/data/csTableError.h"
#include "game/data/jsGamesettings.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"

namespace arena {

namespace {

// Slot 0 is empty in both lists, so grades count from 1 and a league of 0 reads as no name. The
// views point at string literals and stay valid for the whole run.
constexpr std::array<std::string_view, 10> kSeries = {"", "F", "E", "D", "C", "B", "A", "S", "SS", "SSS"};
constexpr std::array<std::string_view, 12> kTiers = {"",           "IRON",     "BRONZE",  "SILVER",
                                                     "GOLD",       "PLATINUM", "DIAMOND", "ACE",
                                                     "CHALLENGER", "GENERAL",  "EMPEROR", "CELESTIAL"};

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t i) {
    // The sign is tested before the cast, because a negative index turned into size_t would become
    // a huge number.
    return i >= 0 && static_cast<size_t>(i) < N ? names[static_cast<size_t>(i)] : std::string_view{};
}

eng::Sprite* Load(std::string path) {
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    return bundles != nullptr ? bundles->Resourceload(path) : nullptr;
}

// Strict whole-text parse: outer spaces are trimmed because from_chars does not skip them, and
// anything left over fails. " 12 " gives 12, while "12x", an empty text or a number too large for
// int32_t gives none.
std::optional<int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

std::string_view SeriesName(int32_t league) { return NameAt(kSeries, league); }
std::string_view TierName(int32_t league) { return NameAt(kTiers, league); }
eng::Sprite* SeriesMark(int32_t league) {
    return Load(std::string(kSeriesPrefix) + std::string(SeriesName(league)));
}
eng::Sprite* TierMark(int32_t league) {
    return Load(std::string(kTierPrefix) + std::string(TierName(league)));
}

csRow League(int32_t mode, int32_t points) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    // Only csTableError becomes a null row; other exceptions still pass through. Column and
    // IntColumn accept that null row, so callers can chain them without a check.
    try {
        return db->GetPvpLeagueLevel(mode, points);
    } catch (const csTableError&) {
        return nullptr;
    }
}

std::string Column(const csRow& row, std::string_view name) {
    if (!row) return {};
    const auto it = row->find(std::string(name));
    return it == row->end() ? std::string() : it->second;
}

int32_t IntColumn(const csRow& row, std::string_view name) { return ParseInt(Column(row, name)).value_or(0); }

std::optional<int32_t> StreakBonus(std::string_view range, int32_t perstep, int32_t streak) {
    const size_t comma = range.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto start = ParseInt(range.substr(0, comma));
    const auto span = ParseInt(range.substr(comma + 1));
    // Below the start there is no bonus at all, which callers must keep apart from a bonus of 0.
    if (!start || !span || streak < *start) return std::nullopt;
    // Summed in 64 bits so that start plus span cannot overflow. With "3,5", 10 per step and a
    // streak of 10, the cap is 7, so 7 - 3 + 1 = 5 steps give 50. A span of 0 or less ends at 0
    // steps or below, which the next line raises to 0.
    const int64_t steps = std::min<int64_t>(streak, int64_t{*start} + *span - 1) - *start + 1;
    return static_cast<int32_t>(std::max<int64_t>(steps, 0) * perstep);
}

std::string Grouped(int64_t value) { return eng::Format("{0:#,###}", value); }

// Zero needs its own branch because Grouped returns an empty text for it, which would leave only
// the unit.
std::string PointText(int32_t points) { return points > 0 ? Grouped(points) + " PT" : "0 PT"; }

// 90061 seconds give 25:01:01, as only minutes and seconds are taken modulo 60.
std::string Hms(int64_t s) { return eng::Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s / 60 % 60, s % 60); }

std::string_view Ordinal(int32_t rank) {
    switch (rank) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string TicketCountText(int32_t held, int32_t max) {
    return std::to_string(held) + "<color=#888888> / " + std::to_string(max) + "</color>";
}

int32_t SoloTicketSeconds(const ZGS_RESET_PVPENEMYIES_SUCC_U& tickets, const jsPvpinfo& info) {
    // Full tickets are tested first, so an old charge stamp does not matter then.
    if (tickets.PVP1ON1TICKETCOUNT >= info.PVP1ON1TICKETMAX || tickets.PVP1ON1CHARGETIME <= 0) return 0;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const auto diff = db != nullptr ? db->GetTimeDiff(tickets.PVP1ON1CHARGETIME) : std::nullopt;
    if (!diff) return 0;
    // With a charge time of 600 and a stamp 598 seconds back, 2 seconds remain.
    return static_cast<int32_t>(info.PVP1ON1TICKETTIME - diff->TotalSeconds());
}

int32_t Ticket3on3Seconds(const ZGS_RESET_PVPENEMYIES_SUCC_U& tickets, const jsPvpinfo& info) {
    if (tickets.PVP3ON3TICKETCOUNT >= info.PVP3ON3TICKETMAX) return 0;
    const eng::DateTime now = eng::Clock::UtcNow();
    const auto midnight = eng::DateTime::FromDateInt(now.ToDateInt());
    if (!midnight) return 0;
    // Ticks are 100 ns, so ten million make a second. Elapsed time is cut down to whole seconds,
    // so the result runs from 86400 at midnight to 1 in the day's last second; 23:59:58 gives 2.
    return static_cast<int32_t>(86400 - (now.Ticks() - midnight->Ticks()) / 10'000'000);
}

int64_t SeasonSeconds(int32_t lastday) {
    if (lastday < 1) return 0;
    const auto end = eng::DateTime::FromDateInt(lastday);
    if (!end) return 0;
    // Cut to whole seconds after adding the last day, so a fraction never rounds up.
    const int64_t s = (end->AddDays(1).Ticks() - eng::Clock::UtcNow().Ticks()) / 10'000'000;
    return std::max<int64_t>(s, 0);
}

int64_t NowDigits() { return eng::Clock::UtcNow().ToDigits(); }

const jsPvpinfo* Pvpinfo() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // The pointer leads into the loaded table data, which the caller does not own.
    return db != nullptr && db->m_Services && db->m_Services->PVP ? &*db->m_Services->PVP : nullptr;
}

std::string Popupcode(std::string_view key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->m_Popupcodes.GetText(key) : std::string();
}

std::string Popupmessage(std::string_view key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return {};
    const auto it = db->m_hashPopupmessages.find(key);
    return it == db->m_hashPopupmessages.end() ? std::string() : it->second;
}

int32_t DueTutorial() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (csNavigator::CURRENT == nullptr || um == nullptr || db == nullptr) return 0;
    if (csLobbyHub* hub = csLobbyHub::CURRENT; hub != nullptr && hub->IsAdverpopupShown()) return 0;
    // The step is saved per user. The default of 10000 lies outside both ranges below, so a player
    // with no saved step starts nothing.
    const int32_t t = eng::PlayerPrefs::GetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", 10000);
    if (t <= 0 || db->IsTutorialMissionResult(t)) return 0;
    return (t >= 120000 && t <= 129999) || (t >= 150000 && t <= 159999) ? t : 0;
}

void StartDueTutorial(eng::Component* owner) {
    const int32_t t = DueTutorial();
    if (t <= 0 || owner == nullptr) return;
    // The step goes in as a parameter, not a capture: the coroutine frame copies parameters, while
    // captures would die with the temporary lambda before the task resumes.
    owner->StartCoroutine(
        [](int32_t index) -> eng::Task {
            co_await eng::NextFrame();
            // Looked up again after the wait, since the navigator seen by DueTutorial may be gone
            // one frame later.
            if (csNavigator* nav = csNavigator::CURRENT) {
                eng::GameObject* root = nav->LobbyRoot();
                nav->StartTutorial(index, root != nullptr ? root->FindChild("Canvas") : nullptr, false);
            }
        }(t),
        "CoStartTutorial");
}

}  // namespace arena

namespace arena {

namespace {

void ChildText(eng::GameObject* panel, int32_t i, std::string_view text) {
    if (panel == nullptr || i >= panel->childCount()) return;
    if (eng::Text* t = panel->GetChild(i)->GetComponent<eng::Text>()) t->SetText(text);
}

std::string BonusText(int32_t bonus) { return "+" + std::to_string(bonus) + "<size=20>PT</size>"; }

}  // namespace

void ShowStreak(eng::GameObject* effects, const csRow& row, int32_t streak, bool losing) {
    if (effects == nullptr) return;
    eng::GameObject* lose = effects->childCount() > 0 ? effects->GetChild(0) : nullptr;
    eng::GameObject* win = effects->childCount() > 1 ? effects->GetChild(1) : nullptr;
    // Hiding both first means a streak of 0, or one without a bonus, leaves neither panel showing.
    if (lose) lose->SetActive(false);
    if (win) win->SetActive(false);
    if (streak > 0) {
        const int32_t next = streak + 1;
        // The temporary column text lives until this full expression ends, and StreakBonus returns
        // a number, so no view outlasts it. With "3,5" and 10 per step, a streak of 2 is tested as
        // 3 and shows +10.
        if (const auto bonus = StreakBonus(Column(row, "WINSTREAK"), IntColumn(row, "WINSTREAKBONUS"), next);
            bonus && win) {
            win->SetActive(true);
            ChildText(win, 2, std::to_string(next));
            ChildText(win, 4, BonusText(*bonus));
        }
    } else if (streak < 0 && losing) {
        // Losing streaks are stored as negatives. Negating INT32_MIN would overflow, so it is
        // mapped to INT32_MAX.
        const int32_t held = streak == INT32_MIN ? INT32_MAX : -streak;
        if (const auto bonus =
                StreakBonus(Column(row, "LOSESTREAK"), IntColumn(row, "LOSESTREAKBONUS"), held);
            bonus && lose) {
            lose->SetActive(true);
            ChildText(lose, 3, BonusText(*bonus));
        }
    }
}

}  // namespace arena
