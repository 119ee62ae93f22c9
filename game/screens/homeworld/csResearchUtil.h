#pragma once
// The research rules the room, its history and the level-up panel share: levels read from and
// written to the one-digit-per-ability level string, the ability rows, effect texts and the
// costs of a level. Broken data is refused, never indexed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct jsAbilityinfo;

namespace research {

// The level of ability n: its digit in the string; 0 past the end or for a non-digit.
int32_t LevelAt(const std::u16string& levels, int32_t n);
// Writes a reply's level character at position n; false (nothing changed) for a position outside
// the string or a character that is no digit.
bool SetLevel(std::u16string& levels, int32_t n, const std::u16string& levelchar);
// The ability rows in table order (empty before the tables are loaded).
const std::vector<jsAbilityinfo>& Abilities();
// The row whose INDEX is n, or none.
const jsAbilityinfo* Ability(int32_t n);
// The highest level (the number of DATAS values).
int32_t Levels(const jsAbilityinfo& row);
// DATAS[level - 1] in its shortest decimal form; empty for a level without a value.
std::string Value(const jsAbilityinfo& row, int32_t level);
// "csResearchhistory1-1" (an increase, DATAADD starting with "+") or "-2", then " ", DESC_ENG,
// " ", the value at the level and "% ".
std::string EffectText(const jsAbilityinfo& row, int32_t level);
// The level-up gauge, L / levels (0 without levels).
float Gauge(const jsAbilityinfo& row, int32_t level);

struct csCost {
    int32_t item = 0;
    int32_t count = 0;
    std::string text;  // the count as the table writes it
    bool met = false;
};
// The costs of raising ability n from `level` to level + 1; none when the table has no row for
// it, or when the row is broken (unequal lists, a value that is no number).
std::optional<std::vector<csCost>> Costs(int32_t n, int32_t level);
// Whether the next level exists and every cost is met.
bool CanLevelup(int32_t n, int32_t level);

}  // namespace research
