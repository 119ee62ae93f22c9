/*
 * Previews an equipment upgrade by walking a grade's level rows: the same walk turns an experience
 * total into a level and prices a material piece. Project adds the worth of the chosen pieces and
 * chips to the target's experience and reads the figures off the row it lands on. Autoselect keeps
 * the same running total while it extends the caller's choice until the level rises. Tables and
 * owned pieces are looked up through the two singletons on each call, so nothing is cached here.
 */
#include "game/screens/operator/csOperatorequipUpgrade.h"

#include <algorithm>

#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csUserManager.h"

namespace opequip {

namespace {

// The result points into the loaded table, as do the R and P handed on to callers, so none of them
// may outlive it.
const std::vector<jsOperatorequipLevelinfo>* Rows(std::u16string_view grade) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorequipNeedexp.find(eng::Utf16ToUtf8(std::u16string(grade)));
    if (it == db->m_hashOperatorequipNeedexp.end() || !it->second || !it->second->LEVELINFO) return nullptr;
    return &*it->second->LEVELINFO;
}

const ZGS_MYOPERATOREQUIP* OwnedPiece(int32_t uniq) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return nullptr;
    const auto it = um->m_hashMyoperatorequips.find(uniq);
    return it != um->m_hashMyoperatorequips.end() ? &it->second : nullptr;
}

// Reads the pieces as owned now; numbers no longer owned are skipped, so a stale choice lowers the
// sum instead of failing.
int64_t MaterialsValue(std::span<const int32_t> selected) {
    int64_t sum = 0;
    for (int32_t uniq : selected)
        if (const ZGS_MYOPERATOREQUIP* piece = OwnedPiece(uniq)) sum += MaterialValue(*piece);
    return sum;
}

}  // namespace

// Relies on rows ordered by rising EXP, with the maximum row (EXP 0) last. With rows ending at
// 300, 600 and 0, a total of 380 passes the first and returns the second, with the first as P.
LevelWalk WalkLevels(std::u16string_view grade, int64_t exp) {
    const std::vector<jsOperatorequipLevelinfo>* rows = Rows(grade);
    if (rows == nullptr) return {};
    const jsOperatorequipLevelinfo* before = nullptr;
    for (const jsOperatorequipLevelinfo& row : *rows) {
        if (row.EXP == 0 || row.EXP > exp) return {&row, before};
        before = &row;
    }
    return {};
}

int32_t Level(std::u16string_view grade, int64_t exp) {
    const LevelWalk w = WalkLevels(grade, exp);
    return w.R != nullptr ? w.R->LEVEL : 0;
}

int32_t MaterialValue(const ZGS_MYOPERATOREQUIP& piece) {
    const LevelWalk w = WalkLevels(piece.m_strRank, piece.m_iExp);
    return w.R != nullptr ? w.R->MATERIALEXP : 0;
}

int32_t ChipValue(int32_t slot) {
    if (slot < 0 || slot >= kChipslots) return 0;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_hashIteminfo.find(kFirstchip + slot);
    return it != db->m_hashIteminfo.end() && it->second ? it->second->DATA1 : 0;
}

// The product is widened to 64 bits before multiplying, so large counts cannot overflow int32_t.
int64_t ChipsValue(const std::array<int32_t, kChipslots>& counts) {
    int64_t sum = 0;
    for (int32_t i = 0; i < kChipslots; ++i)
        sum += static_cast<int64_t>(counts[static_cast<size_t>(i)]) * ChipValue(i);
    return sum;
}

int32_t GradeIndex(std::u16string_view grade) {
    if (grade == u"C") return 0;
    if (grade == u"B") return 1;
    if (grade == u"A") return 2;
    if (grade == u"S") return 3;
    if (grade == u"SS") return 4;
    return -1;
}

// Example with rows 300, 600, 0: experience 250 plus a chip of 100 and a piece worth 30 gives X
// 380, level 2, value 380 - 300 = 80 and span 600 - 300 = 300.
Projection Project(const ZGS_MYOPERATOREQUIP& target, std::span<const int32_t> selected,
                   const std::array<int32_t, kChipslots>& counts) {
    Projection p;
    const int64_t smat = MaterialsValue(selected);
    const int64_t schip = ChipsValue(counts);
    p.Lcur = Level(target.m_strRank, target.m_iExp);
    p.X = target.m_iExp + smat + schip;
    const LevelWalk w = WalkLevels(target.m_strRank, p.X);
    p.R = w.R;
    p.P = w.P;
    if (w.R == nullptr) return p;
    p.MAX = w.R->EXP == 0;
    p.Lnew = w.R->LEVEL;
    // On the first row there is nothing to subtract. On a maximum row with a predecessor, value
    // and span stay 0 and Ratio answers 1 through MAX.
    if (w.P == nullptr) {
        p.value = p.X;
        p.span = w.R->EXP;
    } else if (!p.MAX) {
        p.value = p.X - w.P->EXP;
        p.span = static_cast<int64_t>(w.R->EXP) - w.P->EXP;
    }
    return p;
}

Autoselection Autoselect(const ZGS_MYOPERATOREQUIP& target, bool maxreached, std::vector<int32_t>& selected,
                         std::array<int32_t, kChipslots>& usecounts,
                         const std::array<int32_t, kChipslots>& owned,
                         const std::array<bool, kGrades>& grades, std::span<const ZGS_MYOPERATOREQUIP> grid) {
    Autoselection out;
    if (maxreached) return out;
    // Earlier choices count in the start total, so the level to beat is the projected one and a
    // repeated call can aim one level higher.
    int64_t x = target.m_iExp + MaterialsValue(selected) + ChipsValue(usecounts);
    const LevelWalk start = WalkLevels(target.m_strRank, x);
    // No table, or already on the maximum row: there is no threshold to reach.
    if (start.R == nullptr || start.R->EXP == 0) return out;
    const int32_t l0 = start.R->LEVEL;
    const int64_t threshold = start.R->EXP;
    const auto done = [&] { return Level(target.m_strRank, x) > l0; };

    for (int32_t i = 0; i < kChipslots; ++i) {
        const size_t s = static_cast<size_t>(i);
        const int32_t free = owned[s] - usecounts[s];
        const int32_t value = ChipValue(i);
        // A chip worth nothing can lift nothing (and must not be divided by).
        if (free < 1 || value <= 0) continue;
        // Division rounded up: a need of 250 with chips of 100 gives 2, the remainder 50 makes it
        // 3. The clamp then limits it to the free chips.
        const int64_t need = threshold - x;
        int64_t n = need / value;
        if (need - n * value > 0) ++n;
        n = std::clamp<int64_t>(n, 0, free);
        if (n == 0) continue;
        usecounts[s] += static_cast<int32_t>(n);
        x += n * value;
        out.chipslots.push_back(i);
        if (done()) return out;
    }

    // These point into grid, which must stay unchanged meanwhile. The stable sort keeps display
    // order among equal experience.
    std::vector<const ZGS_MYOPERATOREQUIP*> candidates;
    for (const ZGS_MYOPERATOREQUIP& piece : grid)
        if (piece.m_iOperatoruniqindex < 1 &&
            std::find(selected.begin(), selected.end(), piece.m_iUniqindex) == selected.end())
            candidates.push_back(&piece);
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const ZGS_MYOPERATOREQUIP* a, const ZGS_MYOPERATOREQUIP* b) { return a->m_iExp > b->m_iExp; });
    for (const ZGS_MYOPERATOREQUIP* piece : candidates) {
        if (piece->m_iLock == 1) continue;
        const int32_t grade = GradeIndex(piece->m_strRank);
        if (grade < 0 || !grades[static_cast<size_t>(grade)]) continue;
        // Sorted by experience but counted by row value, so the piece that crosses the threshold
        // may overshoot it.
        x += MaterialValue(*piece);
        selected.push_back(piece->m_iUniqindex);
        out.picked.push_back(piece->m_iUniqindex);
        if (done()) break;
    }
    return out;
}

}  // namespace opequip
