#pragma once
// What the abyss screens share: the season's bosses and tiers, ticket and season countdowns on the
// engine's UTC clock, the score bars along the boss row, the per-user, per-season preference keys
// and the tier reward icons.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/csJsondatas.h"

namespace eng {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace eng
struct jsAbysseventinfo;

namespace abyss {

inline constexpr int32_t kTicketitem = 13;
inline constexpr const char* kAbyssFolder = "Images/UI/Lobby/Abyss/";

// The abyss service values, or none before the tables are loaded.
const jsAbysseventinfo* Eventinfo();
int32_t DailyTickets();
// The player's abyss tickets (0 without an entry).
int32_t Tickets();
// Seconds to the refill at the next UTC midnight while below the daily count, else 0.
int64_t TicketSeconds(int32_t held);
// The login record's season end.
int32_t Lastday();

// One step of a countdown: the ticket text shows the seconds and they drop while at least 1.
void TicketStep(int64_t& seconds, const eng::Ref<eng::Text>& label);
// The season text: `endkey`'s popup text once the seconds ran out, else the four-part format of
// days, hours, minutes and seconds, and the seconds drop.
void RemainStep(int64_t& seconds, const eng::Ref<eng::Text>& label, std::string_view endkey);

// The boss rows in ascending key order, and their hit points (a broken value reads 0).
std::vector<csRow> Bosses();
std::vector<int64_t> BossHps();
// The slider value of a score laid along the boss row: one Nth per boss whose hit points it
// covers, then the covered fraction of the next boss.
float ScoreBar(int64_t score, std::span<const int64_t> hps);

// The tier rows: count, and the row of a tier (none outside the table).
int32_t TierCount();
csRow TierRow(int32_t tier);
// The tier's mark; none for a tier outside the table.
eng::Sprite* TierMark(int32_t tier);
// A mark on the image, left as it is for a tier outside the table.
void SetTierMark(const eng::Ref<eng::Image>& img, int32_t tier);

// Preference key: user number, name, season end, joined.
std::string PrefKey(std::string_view name);

// A sprite under root by a table's name; none for an empty or unsafe name.
eng::Sprite* LoadUnder(std::string_view root, std::string_view name);
// The item's icon ("Images/UI/" + its ICON), none without a row.
eng::Sprite* ItemIcon(int32_t item);

// Reward icon k - 1 from "DATAk" (item number) and its "Count" text from "DATAkk"; icons of
// empty columns keep their state.
void ShowRewardIcons(const std::array<eng::Ref<eng::Image>, 4>& icons, const csRow& row);
// The skin images of the highest tier: the skin under child 0, the frame on the image itself.
void ShowSkinFrames(const std::array<eng::Ref<eng::Image>, 2>& skins, const csRow& top);
// Whether the tier earns each skin: "disable" shown and the owned mark hidden when not.
void ShowSkinOwned(const std::array<eng::Ref<eng::Image>, 2>& skins, const csRow& row);

// "N1" with the percent tag: "12<size=13>th</size> (3.5<size=13>%</size>)".
std::string RankPercentText(int32_t rank, double percentile);
// "" when `none`, else rank + "<size=13>th</size>".
std::string BoundText(bool none, int32_t rank);

}  // namespace abyss
