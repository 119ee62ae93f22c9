#pragma once
// What every arena screen shares: grade names and emblems, league lookups that never throw,
// streak bonuses, ticket and season times on the engine's UTC clock, and the number texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/csJsondatas.h"

namespace eng {
struct Sprite;
}
struct ZGS_RESET_PVPENEMYIES_SUCC_U;
struct jsPvpinfo;

namespace eng {
class Component;
}

namespace arena {

inline constexpr int32_t kArenacoin = 10;  // the item number of the arena coins
inline constexpr const char* kSeriesPrefix = "Images/UI/Arena/11serise-icon-";
inline constexpr const char* kTierPrefix = "Images/UI/Arena/33tier-icon-";

// Grade names by a league row's LEAGUE; out of range (a broken row) gives the empty name.
std::string_view SeriesName(int32_t league);
std::string_view TierName(int32_t league);
eng::Sprite* SeriesMark(int32_t league);
eng::Sprite* TierMark(int32_t league);

// The league row of the points (mode 1 solo, 2 three-on-three); none when the table is missing
// or broken, so a bad table shows blanks rather than ending the screen.
csRow League(int32_t mode, int32_t points);
// A row's column as text (empty when missing) and as a number (0 when missing or not a number).
std::string Column(const csRow& row, std::string_view name);
int32_t IntColumn(const csRow& row, std::string_view name);

// The streak bonus: `range` is "start,span"; the bonus counts the steps from start up to
// `streak`, capped at start + span - 1, and is never below 0. None while the streak is below
// start (no panel), or when the range does not read.
std::optional<int32_t> StreakBonus(std::string_view range, int32_t perstep, int32_t streak);

// "{0:#,###}": grouped by thousands, empty for 0.
std::string Grouped(int64_t value);
// Points as "1,234 PT", "0 PT" when not above 0.
std::string PointText(int32_t points);
// hh:mm:ss of whole seconds (hours are not wrapped).
std::string Hms(int64_t seconds);
// The rank's ordinal ending: "st", "nd", "rd" for 1 to 3, "th" for every other number.
std::string_view Ordinal(int32_t rank);
// Held tickets and the maximum: "3<color=#888888> / 5</color>".
std::string TicketCountText(int32_t held, int32_t max);

// Seconds to the next solo ticket: the charge time minus the seconds since the last charge,
// 0 while the tickets are full. A stamp of 0 or less, or one that is no date, counts as none (0).
int32_t SoloTicketSeconds(const ZGS_RESET_PVPENEMYIES_SUCC_U& tickets, const jsPvpinfo& info);
// Seconds to the three-on-three refill at the next UTC midnight, 0 while the tickets are full.
int32_t Ticket3on3Seconds(const ZGS_RESET_PVPENEMYIES_SUCC_U& tickets, const jsPvpinfo& info);
// Seconds from now to 00:00 UTC of the day after `lastday` (yyyyMMdd), whole seconds cut; 0 when
// passed, for a day below 1 or no date.
int64_t SeasonSeconds(int32_t lastday);
// Now as the wire's yyyyMMddHHmmss digits.
int64_t NowDigits();

// The arena service values, or none before the tables are loaded.
const jsPvpinfo* Pvpinfo();
// The popup-code text of the key (empty when missing or the tables are not loaded).
std::string Popupcode(std::string_view key);
// The popup message of the key (empty when missing or the tables are not loaded).
std::string Popupmessage(std::string_view key);
// The tutorial step the arena screens start on show, or 0: the player's saved step when it is
// in 120000..129999 or 150000..159999 and waits for no mission result, and the lobby's advert
// popup is not up.
int32_t DueTutorial();
// Starts the due tutorial step, if any, one frame later under the lobby's canvas, as a task of owner.
void StartDueTutorial(eng::Component* owner);

}  // namespace arena

namespace eng {
class GameObject;
}

namespace arena {

// The streak panels (child 0 losing, child 1 winning) for the streak and the league row's
// columns: the winning panel counts the streak the next win would make, the losing panel the
// current one (only where `losing`). Both panels are hidden first.
void ShowStreak(eng::GameObject* effects, const csRow& row, int32_t streak, bool losing);

}  // namespace arena
