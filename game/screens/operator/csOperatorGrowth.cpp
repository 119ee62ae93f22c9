/*
 * Works out what operator growth costs and gives back, and fills the UI parts that show it. The
 * calculations take their rows, item stacks and gold as arguments, while the row look-ups go
 * through csJsondatas::INSTANCE and give null when it is not there. ReachCost is the one source of
 * level gold: BatchPreview sums it going up and LevelupRefund sums it going down, so price and
 * refund agree as long as both get the same unit. Apart from csItemchoice, which holds a player's
 * picks, the code keeps no state between calls.
 */
#include "game/screens/operator/csOperatorGrowth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/screens/operator/csOperatorgrades.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemshortcut.h"

namespace csOperatorGrowth {

// The cost formula is indexed by the level being left, hence the minus one: reaching level 6 asks
// for the cost of level 5.
int64_t ReachCost(int32_t level, int32_t unit) { return csIcon::LevelupGoldCost(level - 1, unit); }

// Tries one level at a time and stops at the first that gold or a material cannot cover. With 8000
// gold, 4 of an item needed twice per level, and costs of 2000, 3000 and 3000 from level 5, it
// accepts levels 6 and 7 and stops at 8, which would need 6 of the item: count 2, total 5000.
Preview BatchPreview(int32_t level, int32_t maxlevel, int64_t gold, const std::vector<jsNeeditem>* needs,
                     const std::unordered_map<int32_t, ZGS_MYITEM>& items, int32_t unit) {
    Preview p;
    for (int32_t v = level + 1; v <= maxlevel; ++v) {
        const int64_t c = ReachCost(v, unit);
        // Compares against the running total, not the single price, since the levels before this
        // one are paid from the same gold. Gold equal to the sum is enough.
        if (gold < p.total + c) break;
        bool enough = true;
        if (needs != nullptr)
            for (const jsNeeditem& need : *needs) {
                if (need.ITEMINDEX == 0) continue;
                // The stack must cover this level and the ones already accepted, so the need is
                // multiplied by count + 1.
                const auto it = items.find(need.ITEMINDEX);
                // 64-bit: a count times a level count must not wrap.
                if (it == items.end() || it->second.m_iCount < (static_cast<int64_t>(p.count) + 1) *
                                                                   static_cast<int64_t>(need.COUNT)) {
                    enough = false;
                    break;
                }
            }
        if (!enough) break;
        p.total += c;
        ++p.count;
    }
    p.payable = p.count > 0;
    // A count of 1 here is for display only, so callers must test payable before spending. The
    // same fallback applies when level is already at maxlevel and the loop never runs.
    if (!p.payable) {
        p.total = ReachCost(level + 1, unit);
        p.count = 1;
    }
    return p;
}

Refund RankupRefund(const jsOperatordata& data, std::string_view rank) {
    Refund out;
    const auto& ranks = csOperatorgrades::kRanks;
    const auto at = std::find(ranks.begin(), ranks.end(), rank);
    if (at == ranks.end()) return out;
    // Stops before the first grade, because an operator starts there without a rank-up; asking for
    // that grade gives an empty refund. The order of kRanks decides what is refunded.
    for (auto g = at; g != ranks.begin(); --g) {  // from the grade down to "C+"
        // Takes the first row that names the grade, so a second row with the same name adds
        // nothing.
        const auto row = std::find_if(data.RANK.begin(), data.RANK.end(),
                                      [&](const jsOperatorrank& r) { return r.RANKING && *r.RANKING == *g; });
        if (row == data.RANK.end() || !row->NEEDITEM) continue;
        for (const std::optional<jsNeeditem>& need : *row->NEEDITEM)
            if (need && need->ITEMINDEX != 0) out[need->ITEMINDEX] += need->COUNT;
    }
    return out;
}

Refund LevelupRefund(int32_t level, const csJsondatas& db) {
    Refund out;
    const int32_t unit = db.m_Services ? db.m_Services->OPERATORGOLDUNIT : 0;
    int64_t gold = 0;
    // Level 1 costs nothing to have, so the walk ends at 2.
    for (int32_t l = level; l >= 2; --l) {
        // Looks for a rank whose limit is exactly one below this level. With a limit of 10, level
        // 11 came from the rank-up and is skipped for both gold and materials.
        const bool afterRankup =
            std::any_of(db.m_arrOperatorlevelupinfo.begin(), db.m_arrOperatorlevelupinfo.end(),
                        [&](const auto& row) { return row && row->MAXLEVEL == l - 1; });
        if (afterRankup) continue;
        // Added before the material look-ups, so a level whose rank or tier row is absent still
        // gives its gold back.
        gold += ReachCost(l, unit);
        // Picks the first row whose limit reaches this level, which is the right rank only while
        // the array runs from the lowest limit to the highest.
        const auto owner =
            std::find_if(db.m_arrOperatorlevelupinfo.begin(), db.m_arrOperatorlevelupinfo.end(),
                         [&](const auto& row) { return row && row->MAXLEVEL >= l; });
        if (owner == db.m_arrOperatorlevelupinfo.end() || !(*owner)->RANKING) continue;
        const auto tier = db.m_hashOperatortierinfo.find(*(*owner)->RANKING);
        if (tier == db.m_hashOperatortierinfo.end() || !tier->second || !tier->second->NEEDITEM) continue;
        for (const jsNeeditem& need : *tier->second->NEEDITEM)
            if (need.ITEMINDEX != 0) out[need.ITEMINDEX] += need.COUNT;
    }
    // The test keeps a zero gold entry out of the map, so level 1 yields an empty refund.
    if (gold >= 1) out[kGold] += gold;
    return out;
}

// The place is counted from 1: the third grade sits at offset 2 and costs (2 + 1) * 100 = 300.
int32_t ResetPrice(std::u16string_view rank) {
    const std::string_view entry = csOperatorgrades::Rank(rank);
    const auto& ranks = csOperatorgrades::kRanks;
    const auto at = std::find(ranks.begin(), ranks.end(), entry);
    return entry.empty() || at == ranks.end() ? 0 : static_cast<int32_t>(at - ranks.begin() + 1) * 100;
}

int64_t Held(int32_t item) { return csIcon::Held(item); }

std::shared_ptr<const jsOperatordata> OperatorRow(int32_t operatorindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperators.find(operatorindex);
    return it != db->m_hashOperators.end() ? it->second : nullptr;
}

// The map is keyed in UTF-8, hence the conversion. The plain pointer still belongs to the table,
// so do not keep it past the table's life; the same goes for TierRow.
const jsOperatorlevelupinfo* RankRow(std::u16string_view rank) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorlevelupinfo.find(eng::Utf16ToUtf8(rank));
    return it != db->m_hashOperatorlevelupinfo.end() ? it->second.get() : nullptr;
}

const jsSpaceshipLevelupinfo* TierRow(std::u16string_view rank) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatortierinfo.find(eng::Utf16ToUtf8(rank));
    return it != db->m_hashOperatortierinfo.end() ? it->second.get() : nullptr;
}

// Points into data itself, so the result is valid only while the caller keeps that row alive and
// unchanged.
const jsOperatorskill* WeaponSkill(const jsOperatordata& data, int32_t awaken) {
    const auto step = data.AWAKENDATA.find(awaken);
    if (step == data.AWAKENDATA.end()) return nullptr;
    const auto list = step->second.find("WEAPON");
    return list != step->second.end() && !list->second.empty() ? &list->second.front() : nullptr;
}

std::optional<int64_t> BasicPower(const jsOperatordata& data, const ZGS_MYOPERATOR& record) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const jsOperatorskill* weapon = WeaponSkill(data, record.m_iAwaken);
    if (db == nullptr || weapon == nullptr) return std::nullopt;
    try {
        return static_cast<int64_t>(db->GetOperatorBasicPower(weapon, nullptr, data, record));
    } catch (const csTableError&) {
        return std::nullopt;
    }
}

void SetRankPlate(const eng::Ref<eng::Image>& img, std::u16string_view rank) {
    eng::Image* image = img.get();
    const std::string_view entry = csOperatorgrades::Rank(rank);
    // An unknown rank leaves the present picture untouched, whereas a missing bundle manager below
    // clears it.
    if (image == nullptr || entry.empty()) return;
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    image->SetSprite(bundles != nullptr ? bundles->Resourceload("Images/UI/Operator/text-rank-" +
                                                                csOperatorgrades::Lower(entry))
                                        : nullptr);
    image->SetNativeSize();
}

// Each part is looked up by name and skipped when absent, so a cell may carry only some of them,
// and a renamed child simply stops being filled.
void FillCell(eng::GameObject* cell, int32_t item, int64_t need, int64_t owned, bool shortcut) {
    if (cell == nullptr) return;
    const bool enough = owned >= need;
    eng::GameObject* icon = cell->FindChild("itemicon");
    if (icon != nullptr) {
        if (auto* img = icon->GetComponent<eng::Image>()) {
            const csJsondatas* db = csJsondatas::INSTANCE.get();
            const csBundleManager* bundles = csBundleManager::INSTANCE.get();
            if (db != nullptr && bundles != nullptr)
                if (const auto it = db->m_hashIteminfo.find(item);
                    it != db->m_hashIteminfo.end() && it->second && it->second->ICON)
                    img->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
        }
        if (eng::GameObject* check = icon->FindChild("check")) check->SetActive(enough);
        if (eng::GameObject* count = icon->FindChild("Count")) {
            count->SetActive(true);
            // The number is written to the first child of "Count", not to "Count" itself.
            if (count->childCount() > 0)
                if (auto* t = count->GetChild(0)->GetComponent<eng::Text>())
                    t->SetText(std::to_string(owned));
        }
        if (shortcut)
            if (auto* sc = icon->GetComponent<csItemshortcut>()) sc->InitItemshortcut(item, nullptr);
    }
    if (eng::GameObject* tag = cell->FindChild("tagname"))
        if (auto* t = tag->GetComponent<eng::Text>()) {
            t->SetText(std::to_string(need));
            // White is set explicitly as well, so a cell filled again after a shortage loses its
            // red.
            t->SetColor(enough ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{1.f, 0.f, 0.f, 1.f});
        }
}

void ClearCells(eng::GameObject* list, std::initializer_list<std::string_view> keep) {
    if (list == nullptr) return;
    // Runs backwards because destroying a child at once shifts those after it; going forwards
    // would skip neighbours.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        eng::GameObject* c = list->GetChild(i);
        if (std::find(keep.begin(), keep.end(), std::string_view(c->name())) == keep.end())
            eng::DestroyImmediate(c);
    }
}

// The limit is passed in on every call and only blocks growth: if owned has dropped below the
// chosen count, the entry stays as it is and false comes back.
bool csItemchoice::Add(int32_t item, int64_t owned) {
    const auto it = std::find_if(m_arrEntries.begin(), m_arrEntries.end(),
                                 [&](const ZGS_MYITEM& e) { return e.m_iItemindex == item; });
    if (it == m_arrEntries.end()) {
        if (owned < 1) return false;
        m_arrEntries.push_back({item, 1});
        return true;
    }
    if (it->m_iCount >= owned) return false;
    ++it->m_iCount;
    return true;
}

bool csItemchoice::Remove(int32_t item) {
    const auto it = std::find_if(m_arrEntries.begin(), m_arrEntries.end(),
                                 [&](const ZGS_MYITEM& e) { return e.m_iItemindex == item; });
    if (it == m_arrEntries.end()) return false;
    // Entries at zero are erased, so a stored count is at least 1 and the remaining entries keep
    // their order. Erasing also invalidates iterators into Entries(), so do not call this while
    // looping over it.
    if (--it->m_iCount <= 0) m_arrEntries.erase(it);
    return true;
}

int64_t csItemchoice::Count(int32_t item) const {
    for (const ZGS_MYITEM& e : m_arrEntries)
        if (e.m_iItemindex == item) return e.m_iCount;
    return 0;
}

}  // namespace csOperatorGrowth
