#pragma once
// The arithmetic of the operator equipment upgrade screen: what a material piece and a chip are
// worth, the level an experience total reaches in a grade's table, the projection the preview
// draws and the automatic choice of chips and materials. The server decides the real outcome;
// these only preview it. A grade without a table, a walk that finds no row and a chip without
// an item row (or worth 0) all count as nothing.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct jsOperatorequipLevelinfo;
struct ZGS_MYOPERATOREQUIP;

namespace opequip {

inline constexpr int32_t kChipslots = 6;
inline constexpr int32_t kFirstchip = 103001;  // chip slot i is item kFirstchip + i
inline constexpr int32_t kGrades = 5;          // auto-select toggles C, B, A, S, SS

// The found row R of a walk and the row P walked before it (none on the first row).
struct LevelWalk {
    const jsOperatorequipLevelinfo* R = nullptr;
    const jsOperatorequipLevelinfo* P = nullptr;
};

// R is the first row whose EXP is 0 or above exp: an experience equal to a row's EXP belongs to
// the next row. Nothing found (no table, or no such row): both none.
LevelWalk WalkLevels(std::u16string_view grade, int64_t exp);
// R's LEVEL, 0 when the walk finds nothing.
int32_t Level(std::u16string_view grade, int64_t exp);
// A consumed piece gives its level row's MATERIALEXP, not its own experience (0 without a row).
int32_t MaterialValue(const ZGS_MYOPERATOREQUIP& piece);
// DATA1 of the chip item of a slot; 0 for a slot out of range or an item the table lacks.
int32_t ChipValue(int32_t slot);
// The chosen chips summed: counts[i] x ChipValue(i).
int64_t ChipsValue(const std::array<int32_t, kChipslots>& counts);
// Grade index of the auto-select toggles: C 0, B 1, A 2, S 3, SS 4; -1 for another text.
int32_t GradeIndex(std::u16string_view grade);

// The figures of the preview for a target and the present choice.
struct Projection {
    int64_t X = 0;     // projected experience
    int32_t Lcur = 0;  // the target's present level
    int32_t Lnew = 0;  // projected level
    const jsOperatorequipLevelinfo* R = nullptr;
    const jsOperatorequipLevelinfo* P = nullptr;
    bool MAX = false;  // R is the maximum level's row
    // Progress on R as value over span (span 0: no figure); MAX shows full.
    int64_t value = 0;
    int64_t span = 0;
    double Ratio() const {
        return MAX ? 1.0 : span != 0 ? static_cast<double>(value) / static_cast<double>(span) : 0.0;
    }
};

// A chosen number that is not owned adds nothing.
Projection Project(const ZGS_MYOPERATOREQUIP& target, std::span<const int32_t> selected,
                   const std::array<int32_t, kChipslots>& counts);

// What auto-select changed: the chip slots whose count rose (in slot order) and the materials it
// appended to the choice (in choice order).
struct Autoselection {
    std::vector<int32_t> chipslots;
    std::vector<int32_t> picked;
};

// One level up, chips first (slot order, the fewest that cover the need or as many as are
// free), then materials from the grid (most experienced first, one at a time). Worn, locked,
// toggled-off and already chosen pieces are never taken. Does nothing when maxreached, or when
// the target's table gives no threshold. `grid` is the grid's pieces in display order.
Autoselection Autoselect(const ZGS_MYOPERATOREQUIP& target, bool maxreached, std::vector<int32_t>& selected,
                         std::array<int32_t, kChipslots>& usecounts,
                         const std::array<int32_t, kChipslots>& owned,
                         const std::array<bool, kGrades>& grades, std::span<const ZGS_MYOPERATOREQUIP> grid);

}  // namespace opequip
