#pragma once
// The fleet team screen's rules that need no scene: which operator and parts slots a unit may
// take, the list marks a unit earns from the three teams, the comparisons of the list sorts and
// the teams that changed since the screen opened.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/protocol/zgsOwned.h"
#include "game/state/csTeamloadout.h"

struct jsOperatordata;
struct jsParts;
struct jsServiceArray;
struct jsSpaceship;
struct jsStrikerdata;

namespace csTeamsettingRules {

// An operator list icon that stands for an operator the player does not own carries this in
// its operator number (and the operator number in its own number).
inline constexpr int32_t kPlaceholderOperator = 1000000;

// Operator slots 0..3 in walk order: slot 0 always, 1 and 2 when their opening is reached (else
// skipped), 3 when its opening is reached (else the walk ends there).
std::array<bool, 4> OpenOperatorSlots(int32_t normallastmission, const jsServiceArray& services);
// The mark an operator shows for the slot it stands in: 0 weapon, 1 passive, 2 active.
int32_t OperatorMarkKind(size_t slot);

// The parts slots 0..3 whose shape on the battleship's rank row is the part's. None without
// a battleship, a part row or a rank row of that rank; several may fit.
std::array<bool, 4> EligiblePartsSlots(const jsParts* part, const jsSpaceship* battleship,
                                       std::string_view ranking);

// Units the team lists hold: operators, spaceships, parts, strikers.
enum class csUnitKind : int32_t { Operator = 0, Spaceship = 1, Parts = 2, Striker = 3 };

// A list icon's mark: TeamCheck(check) and, when team >= 0, that team's mark shown.
struct csTeammark {
    int32_t check = -1;
    int32_t team = -1;
    bool operator==(const csTeammark&) const = default;
};

// The mark the list build gives a unit (owned number `myindex`): an operator keeps the mark of
// the lowest team it stands in with that slot's kind; a spaceship or part the highest team's
// with 0. A unit in no team gets no TeamCheck at all (none).
std::optional<csTeammark> BuildMark(const std::array<csTeamloadout, 3>& teams, csUnitKind kind,
                                    int32_t myindex);
// The mark after a team switch: the first team holding the unit (lowest first) and the slot's
// mark (operators: its kind; parts: the slot number; spaceships: 0); a unit in no team gets
// check -1.
csTeammark CurrentMark(const std::array<csTeamloadout, 3>& teams, csUnitKind kind, int32_t myindex);

// Takes the unit out of the first team other than `selected` holding it (teams in order, slots
// in order): number 0, cleared record, empty row; a battleship keeps the skin. Returns that
// team, or -1 when no other team holds it.
int32_t ReleaseFromOtherTeams(std::array<csTeamloadout, 3>& teams, int32_t selected, csUnitKind kind,
                              int32_t myindex);

// ---- saving ----
// The teams as the screen found them.
std::array<ZGS_MYTEAM, 3> SnapshotTeams(const std::array<csTeamloadout, 3>& teams);
// Any of the battleship, skin, four operators, four parts or two striker entries differs.
bool TeamDiffers(const ZGS_MYTEAM& now, const ZGS_MYTEAM& before);
struct csChangedTeams {
    std::vector<uint8_t> indexes;  // ascending
    std::vector<ZGS_MYTEAM> rows;
    int32_t Count() const { return static_cast<int32_t>(indexes.size()); }
};
csChangedTeams ChangedTeams(const std::array<csTeamloadout, 3>& teams,
                            const std::array<ZGS_MYTEAM, 3>& before);

// A save's reply agrees with what was sent: the same team numbers in the same order, each row as
// sent (TeamDiffers). Any other reply (a garbled one) is no answer to the save.
bool SavedAsSent(std::span<const uint8_t> sentnumbers, std::span<const ZGS_MYTEAM> sentrows,
                 std::span<const uint8_t> numbers, std::span<const ZGS_MYTEAM> rows);

// Why TEAM 1 cannot leave the screen (no battleship first, then no weapon-slot operator), or
// none when it can.
inline constexpr const char* kNoBattleshipText =
    "전투에는 배틀쉽이 필요합니다.\nTEAM 1의 배틀쉽 슬롯에 보유한 배틀쉽을 배치해주세요.";
inline constexpr const char* kNoOperatorText =
    "전투에는 오퍼레이터가 필요합니다.\nTEAM 1의 무기슬롯에 보유한 오퍼레이터를 배치해주세요.";
const char* ExitRefusal(const csTeamloadout& team1);

// ---- list sorting ----
// Keys: 0 number, 1 level, 2 tier, 3 element, 4 slot shape, 5 star. Tabs as csUnitKind.
inline constexpr int32_t kSortKeys = 6;
inline constexpr int32_t kTabs = 4;

// One icon's sort values, one per key; a key a tab does not sort by leaves every pair equal.
struct csSortvalues {
    std::array<int64_t, kSortKeys> key{};
};
bool SortKeyApplies(int32_t tab, int32_t key);
// a before b under the tab's key and direction (strict: equal values are not ordered).
bool SortBefore(int32_t tab, int32_t key, bool descending, const csSortvalues& a, const csSortvalues& b);

// Rank text -> order number (the operator rank table; spaceship and striker ranks use it too).
using csRankorder = std::unordered_map<std::string, int32_t>;
// A rank's order; `fallback` when the text is not in the table.
int32_t RankOrder(const csRankorder& order, std::string_view rank, int32_t fallback);
// Index of `value` in a rotation (5 when absent, after every listed value).
int32_t RotationPosition(const std::array<int32_t, 5>& order, int32_t value);

// Sort values of one icon from the record and the table row the icon keeps (the row may be
// none). A placeholder operator sorts by number 1000000, no rank (order 1) and the element of
// the row it keeps; a rank off the table counts as order 1.
csSortvalues OperatorSortvalues(const ZGS_MYOPERATOR& rec, const jsOperatordata* row,
                                const csRankorder& ranks, const std::array<int32_t, 5>& elementorder);
csSortvalues SpaceshipSortvalues(const ZGS_MYSPACESHIP& rec, const csRankorder& ranks);
csSortvalues PartsSortvalues(const ZGS_MYPART& rec, const jsParts* row,
                             const std::array<int32_t, 5>& shapeorder);
csSortvalues StrikerSortvalues(const ZGS_MYSTRIKER& rec, const jsStrikerdata* row, const csRankorder& ranks,
                               const std::array<int32_t, 5>& elementorder);

// The sort state of the four tabs with the element and shape rotations.
struct csSortstate {
    std::array<int32_t, kTabs> types{};
    std::array<std::array<bool, kSortKeys>, kTabs> descending{};
    std::array<int32_t, 5> elementorder{1, 2, 3, 4, 5};
    std::array<int32_t, 5> shapeorder{1, 2, 3, 4, 5};
    // Every tab back to number, ascending (the rotations stay).
    void Reset();
    // A press of a sort button on a tab: a second press flips the direction (keys 0, 1, 2, 5) or
    // rotates the element (3) or shape (4) order by one; then the key is the tab's.
    void Press(int32_t tab, int32_t key);
};

}  // namespace csTeamsettingRules
