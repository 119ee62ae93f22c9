#pragma once
// What the decoy screens share: the decoy table's rows and lists read with range checks, the
// element-match icons of an area, the gold reward, the plane of the day, and the fuel rules of
// the level screen (levels paid, the gauge, auto-add and what a placement spends).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
}  // namespace eng

namespace decoy {

using Tiles = std::array<MosungTileRecord, ZGS_GET_MOSUNG_MAP_SUCC_U::kTiles>;

// The multiplier table covers levels 0 to 4; no decoy level beyond it is paid.
inline constexpr int32_t kMaxLevel = 4;
inline constexpr int32_t kGoldItem = 7;

// The decoy's rows, or none; its first row, or none.
const csRowlist* Rows(int32_t decoy);
const csTablerow* FirstRow(int32_t decoy);
// A column's text ("" when the row or column is missing), and as a number (0 when not one).
std::string Col(const csTablerow* row, std::string_view key);
int32_t ColInt(const csTablerow* row, std::string_view key);
// The comma list's entries, empty entries kept; an empty text has none.
std::vector<std::string> Split(std::string_view list);
int32_t ToInt(std::string_view text);
// Entry k (from 0) of a list, or "" past its end.
std::string At(const std::vector<std::string>& list, size_t k);
// 1 "alpha", 2 "beta", 3 "gamma", else "".
std::string ClassWord(int32_t cls);

// Tiles per element 1..4 among the area's three tiles; tile numbers outside the map and other
// elements count for nothing. Elements ascend (a fixed order).
std::map<int32_t, int32_t> ElementTally(int32_t area, const Tiles& tiles);
// The largest count of the tally (0 for an empty one).
int32_t MostMatched(const std::map<int32_t, int32_t>& tally);

// One entry of the element-match panel: an icon (item, count text, tags on a group's first)
// or a "+" separator between groups.
struct MatchIcon {
    bool plus = false;
    int32_t item = 0;
    int32_t element = 0;
    int32_t tags = 0;  // element tags shown on this icon
    std::string count;
    bool operator==(const MatchIcon&) const = default;
};
// n matching tiles give 1, 4 or 9 icons; an element without a MATCHINDEX item is skipped; the
// count is DATA13's entry of the element ("" without counts or past the list). No trailing "+".
std::vector<MatchIcon> MatchIcons(const std::map<int32_t, int32_t>& tally,
                                  const std::vector<std::string>& match,
                                  const std::vector<std::string>* counts);

// REWARDGOLD times the most matched, plus the progress bonus towards the next decoy in whole
// hundreds.
int64_t GoldReward(int32_t decoy, int32_t matched, int32_t lastmission);
// 1, 2 or 3 from the UTC date digits yyyyMMdd (year*10000 + month*100 + day).
int32_t PlaneNumber(int32_t yyyymmdd);
std::string PlanePath(int32_t yyyymmdd);

// ---- fuel ----
// Levels that count: the smaller of the limit, the costs listed and the multiplier table.
int32_t Bound(int32_t levellimit, size_t costs);
int32_t Multiplier(int32_t level);
struct Gauge {
    int64_t threshold = 0;  // the running cost sum up to the level in progress
    int64_t maximum = 0;    // the cost of the level in progress
    int64_t value = 0;
    int32_t level = 0;     // levels fully paid
    int32_t progress = 0;  // the level in progress (the last one once all are paid)
};
Gauge FuelGauge(int64_t fuel, const std::vector<int32_t>& costs, int32_t bound);
// Fuel still missing for the level in progress (0 once all are paid).
int64_t Need(int64_t fuel, const std::vector<int32_t>& costs, int32_t bound);
// Units per item to spend for `levels` levels from the pick (item -> units), walking the pick
// in its order; items without fuel spend nothing.
std::vector<ZGS_MYITEM> BuildUselist(int32_t levels, const std::vector<int32_t>& costs,
                                     const std::map<int32_t, int32_t>& picked,
                                     const std::map<int32_t, int32_t>& fuels);

// Reward icons: a copy of the template under the panel (75 x 75) bound to the item, with its
// "Count" shown holding `count` when one is given; the item's icon from the tables.
eng::GameObject* RewardIcon(eng::GameObject* panel, const eng::ObjectTemplate* tmpl, int32_t item,
                            const std::string* count);
// Builds the match panel from the icons (counts written only when withCount).
void BuildMatchPanel(eng::GameObject* panel, const eng::ObjectTemplate* icon, const eng::ObjectTemplate* plus,
                     const std::vector<MatchIcon>& icons, bool withCount);
// Distinct ITEMINDEX items of every row, first seen first (rows with an empty first entry skipped).
std::vector<int32_t> PossibleDrops(const csRowlist& rows);
// The panel emptied and given one icon per possible drop of the rows (none: left empty).
void DrawPossibleDrops(eng::GameObject* panel, const eng::ObjectTemplate* icon, const csRowlist* rows);
// The panel emptied and given the row's mission rewards: the i-th non-empty REWARDINDEX entry
// holds the i-th DATA12 count.
void DrawMissionRewards(eng::GameObject* panel, const eng::ObjectTemplate* icon, const csTablerow* row);
// Rank and class badges at the given share of their native size.
void DrawBadges(const csTablerow* row, eng::Image* rank, eng::Image* cls, float scale);
// The daily plane on the holder's first child playing `animation` looped.
void DrawPlane(eng::GameObject* holder, std::string_view animation);

// The decoy screens' tutorial step: the stored step ("_TUTORIALINDEX" of the user, 10000 when
// missing) when it lies in 110000..119999, its mission condition is not met, the main scene is up
// and the lobby's advert popup is not shown; else 0.
int32_t PendingTutorial();
// Waits one frame, then starts the step (under the lobby's "Canvas" when underLobby).
eng::Task CoStartTutorial(int32_t step, bool underLobby);

}  // namespace decoy
