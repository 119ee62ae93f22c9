#pragma once
// The rules the operator growth popups share: level gold, the batch preview, the reset refunds,
// the cost cell and the item choice of the item screens. Plain code, so tests reach it directly.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Image;
template <class T>
class Ref;
}  // namespace eng
struct jsNeeditem;
struct jsOperatordata;
struct jsOperatorlevelupinfo;
struct jsOperatorskill;
struct jsSpaceshipLevelupinfo;
class csJsondatas;

namespace csOperatorGrowth {

inline constexpr int32_t kGold = 7;

// Gold of reaching `level` (from level - 1), raised to a multiple of `unit`; a unit below 1 raises
// nothing.
int64_t ReachCost(int32_t level, int32_t unit);

struct Preview {
    int32_t count = 0;     // levels paid for; 1 when none is (the price of one level is shown)
    int64_t total = 0;     // their gold
    bool payable = false;  // at least one level can be paid for
};

// Levels from `level` + 1 up to `maxlevel` paid in order, each with its gold and `needs` per level;
// a material the player does not hold at all stops at once.
Preview BatchPreview(int32_t level, int32_t maxlevel, int64_t gold, const std::vector<jsNeeditem>* needs,
                     const std::unordered_map<int32_t, ZGS_MYITEM>& items, int32_t unit);

using Refund = std::map<int32_t, int64_t>;  // item number -> count

// Materials of every rank-up from "C" to `rank` (the rows of "C+" up to `rank`).
Refund RankupRefund(const jsOperatordata& data, std::string_view rank);
// Gold (as item 7) and materials of every level bought from 2 up to `level`; a level just above
// any rank's limit was reached by a rank-up and gives nothing back.
Refund LevelupRefund(int32_t level, const csJsondatas& db);

// The crystal price of a reset: the grade's place (1 for "C") times 100; 0 for no grade.
int32_t ResetPrice(std::u16string_view rank);

// One cost cell: "itemicon" with "check" and "Count", and "tagname" with the need (red when
// short). `shortcut` binds the icon's item shortcut, if it carries one, to the item.
void FillCell(eng::GameObject* cell, int32_t item, int64_t need, int64_t owned, bool shortcut);
// Destroys every child but the named ones, at once (a refill must not count the old cells).
void ClearCells(eng::GameObject* list, std::initializer_list<std::string_view> keep);

// Table look-ups the popups share; none when the tables lack the row.
std::shared_ptr<const jsOperatordata> OperatorRow(int32_t operatorindex);
const jsOperatorlevelupinfo* RankRow(std::u16string_view rank);
const jsSpaceshipLevelupinfo* TierRow(std::u16string_view rank);
// The weapon skill of an awakening step: the first of its "WEAPON" list.
const jsOperatorskill* WeaponSkill(const jsOperatordata& data, int32_t awaken);
// Basic power of the record with its weapon, fraction dropped; none when the tables lack a stat.
std::optional<int64_t> BasicPower(const jsOperatordata& data, const ZGS_MYOPERATOR& record);
// The rank plate "Images/UI/Operator/text-rank-" + the rank in lower case, at its native size;
// only the nine rank texts name a plate.
void SetRankPlate(const eng::Ref<eng::Image>& img, std::u16string_view rank);

// The held amount of a cost: gold for item 7, else the stack's count (0 when not held).
int64_t Held(int32_t item);

// The choice of an item screen: item number -> chosen count, in the order first chosen.
class csItemchoice {
public:
    static constexpr size_t kMaxEntries = 100;  // one use sends at most this many; the use checks it

    // One more of `item` while below `owned`; false when nothing changed.
    bool Add(int32_t item, int64_t owned);
    // One less; the entry goes at 0. False when it was not chosen.
    bool Remove(int32_t item);
    void Clear() { m_arrEntries.clear(); }
    int64_t Count(int32_t item) const;
    const std::vector<ZGS_MYITEM>& Entries() const { return m_arrEntries; }

private:
    std::vector<ZGS_MYITEM> m_arrEntries;
};

}  // namespace csOperatorGrowth
