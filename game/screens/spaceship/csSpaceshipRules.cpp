/*
 * Holds the rules the ship screens share: the rank ladder, level costs, what a reset gives back,
 * and lookups in the loaded tables. The calculations take the level, gold and holdings as
 * arguments and change no player state; the lookups read csJsondatas and return null or an empty
 * text when the tables are not loaded. Positions on the ladder count from 1, with 0 for an unknown
 * rank, and the fee and refund rules build on that.
 */
#include "game/screens/spaceship/csSpaceshipRules.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "game/ui/csIcon.h"
#include "game/ui/csResourcename.h"

namespace spaceship {

int32_t RankPosition(std::string_view rank) {
    for (size_t i = 0; i < kRanks.size(); ++i)
        if (kRanks[i] == rank) return static_cast<int32_t>(i) + 1;
    return 0;
}

// The position counts from 1 and the array from 0, so position p is already the index of the
// following rank: C is 1 and kRanks[1] is C+. The last rank and an unknown one give an empty view.
std::string_view NextRank(std::string_view rank) {
    const int32_t p = RankPosition(rank);
    return p >= 1 && p < static_cast<int32_t>(kRanks.size()) ? kRanks[static_cast<size_t>(p)]
                                                             : std::string_view();
}

// C, C+ and any unknown rank fall through to 1.
int32_t RankGrade(std::string_view rank) {
    if (rank == "B" || rank == "B+") return 2;
    if (rank == "A" || rank == "A+") return 3;
    if (rank == "S" || rank == "S+" || rank == "SS") return 4;
    return 1;
}

// Unlike RankGrade, this knows no plus ranks, which give 0, and it sets SS apart from S.
int32_t EquipGrade(std::string_view rank) {
    static constexpr std::array<std::string_view, 5> kGrades{"C", "B", "A", "S", "SS"};
    for (size_t i = 0; i < kGrades.size(); ++i)
        if (kGrades[i] == rank) return static_cast<int32_t>(i) + 1;
    return 0;
}

// The price of reaching level n is worked out from the level before it, n - 1.
int64_t Cost(int32_t n, int32_t unit) { return csIcon::LevelupGoldCost(n - 1, unit); }

int32_t GoldUnit(const csJsondatas* db) {
    return db != nullptr && db->m_Services ? db->m_Services->SPACESHIPGOLDUNIT : 0;
}

int64_t Owned(const Holdings& items, int32_t item) {
    const auto it = items.find(item);
    return it != items.end() ? it->second.m_iCount : 0;
}

// Lists what is short for one more level, gold first. Needs outside the two material categories
// are passed over.
std::vector<int32_t> LackItems(int32_t level, int64_t gold, const Holdings& items,
                               const std::vector<jsNeeditem>* needs, int32_t unit) {
    std::vector<int32_t> lack;
    if (gold < Cost(level + 1, unit)) lack.push_back(IT_GOLD);
    if (needs == nullptr) return lack;
    for (const jsNeeditem& need : *needs) {
        const int32_t category = MaterialCategory(need.ITEMINDEX);
        if (category != kRaremetal && category != kHardron) continue;
        if (Owned(items, need.ITEMINDEX) < need.COUNT) lack.push_back(need.ITEMINDEX);
    }
    return lack;
}

// Counts how many levels in a row can be paid for, up to maxlevel. With 5000 gold and steps of
// 2000 and 3000, both fit and the third fails, giving 2 levels and 5000 gold. Each level is taken
// to need the same materials.
Batch BatchCount(int32_t level, int32_t maxlevel, int64_t gold, const Holdings& items,
                 const std::vector<jsNeeditem>* needs, int32_t unit) {
    Batch b;
    for (int32_t n = level + 1; n <= maxlevel; ++n) {
        const int64_t c = Cost(n, unit);
        if (gold < b.gold + c) break;
        bool held = true;
        if (needs != nullptr)
            for (const jsNeeditem& need : *needs) {
                const auto it = items.find(need.ITEMINDEX);
                // Compares with the total for all levels so far plus this one: at 2 per level, the
                // third level needs 6 held. The product is widened to 64 bits before multiplying.
                if (it == items.end() ||
                    it->second.m_iCount < static_cast<int64_t>(b.levels + 1) * need.COUNT) {
                    held = false;
                    break;
                }
            }
        if (!held) break;
        ++b.levels;
        b.gold += c;
    }
    b.affordable = b.levels > 0;
    // When nothing can be paid for, or the ship is at its maximum, the price of one level is still
    // returned for display, with affordable left false.
    if (!b.affordable) {
        b.levels = 1;
        b.gold = Cost(level + 1, unit);
    }
    return b;
}

// Merges amounts of the same item and keeps items in the order they were first added.
void AddTo(Refund& refund, int32_t item, int64_t amount) {
    for (auto& [index, total] : refund)
        if (index == item) {
            total += amount;
            return;
        }
    refund.emplace_back(item, amount);
}

int32_t ResetFee(std::string_view rank) { return RankPosition(rank) * 100; }

// Adds up the costs of all ranks climbed, from the present one down. It stops at position 2
// because the first rank was never paid for: a C+ ship gets back only the C+ cost.
Refund RankRefund(const jsSpaceship& row, std::string_view rank) {
    Refund refund;
    if (!row.RANK) return refund;
    for (int32_t q = RankPosition(rank); q >= 2; --q) {
        const jsSpaceshiprank* entry = RankRow(row, kRanks[static_cast<size_t>(q - 1)]);
        if (entry == nullptr || !entry->NEEDITEM) continue;
        for (const auto& need : *entry->NEEDITEM)
            if (need && need->ITEMINDEX != 0) AddTo(refund, need->ITEMINDEX, need->COUNT);
    }
    return refund;
}

// Adds up gold and materials for the levels above 1. Gold is totalled separately and added last,
// so it ends the list.
Refund LevelRefund(int32_t level, const csJsondatas& db) {
    Refund refund;
    if (level <= 1) return refund;
    std::vector<const jsTierinfo*> tiers;
    for (const auto& [rank, row] : db.m_hashSpaceshiptierinfo)
        if (row) tiers.push_back(row.get());
    // Sorted so that the search below meets the lower ranks first and stops at the first whose
    // maximum covers the level.
    std::sort(tiers.begin(), tiers.end(),
              [](const jsTierinfo* a, const jsTierinfo* b) { return a->UNIQINDEX < b->UNIQINDEX; });
    const int32_t unit = GoldUnit(&db);
    int64_t gold = 0;
    for (int32_t n = level; n >= 2; --n) {
        // The level just above a rank's maximum came with the rank-up and cost no level-up. With a
        // maximum of 10, level 11 is skipped here.
        const bool rankedup = std::any_of(tiers.begin(), tiers.end(),
                                          [n](const jsTierinfo* t) { return t->MAXLEVEL + 1 == n; });
        if (rankedup) continue;
        gold += Cost(n, unit);
        // Materials are priced by the rank the ship had at that level: with a maximum of 10,
        // levels up to 10 use that rank's row.
        const auto tier =
            std::find_if(tiers.begin(), tiers.end(), [n](const jsTierinfo* t) { return t->MAXLEVEL >= n; });
        // A level above every rank's maximum has no materials to give back.
        if (tier == tiers.end() || !(*tier)->RANKING) continue;
        const auto up = db.m_hashSpaceshiplevelup.find(*(*tier)->RANKING);
        if (up == db.m_hashSpaceshiplevelup.end() || !up->second || !up->second->NEEDITEM) continue;
        for (const jsNeeditem& need : *up->second->NEEDITEM) AddTo(refund, need.ITEMINDEX, need.COUNT);
    }
    if (gold > 0) AddTo(refund, IT_GOLD, gold);
    return refund;
}

std::string Amount(int64_t value) { return eng::Format("{0:#,###}", value); }

std::u16string Rank16(std::string_view rank) { return eng::Utf8ToUtf16(rank); }

std::optional<std::string> ResourcePath(std::string_view root, std::string_view name) {
    return csResourceunder(root, name);
}

std::string Popuptext(std::string_view key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->m_Popupcodes.GetText(key) : std::string();
}

// Null when the tables are not loaded or the kind is unknown, so callers must check before use.
std::shared_ptr<const jsSpaceship> SpaceshipRow(int32_t kind) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashSpaceships.find(kind);
    return it != db->m_hashSpaceships.end() ? it->second : nullptr;
}

std::shared_ptr<const jsTierinfo> TierRow(std::string_view rank) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashSpaceshiptierinfo.find(rank);
    return it != db->m_hashSpaceshiptierinfo.end() ? it->second : nullptr;
}

std::shared_ptr<const jsSpaceshipLevelupinfo> LevelupRow(std::string_view rank) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashSpaceshiplevelup.find(rank);
    return it != db->m_hashSpaceshiplevelup.end() ? it->second : nullptr;
}

// The result points into the given row and is valid only while the caller keeps that row alive.
const jsSpaceshiprank* RankRow(const jsSpaceship& row, std::string_view rank) {
    if (!row.RANK) return nullptr;
    for (const jsSpaceshiprank& r : *row.RANK)
        if (r.RANKING && *r.RANKING == rank) return &r;
    return nullptr;
}

std::shared_ptr<const jsIteminfo> ItemRow(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashIteminfo.find(item);
    return it != db->m_hashIteminfo.end() ? it->second : nullptr;
}

}  // namespace spaceship
