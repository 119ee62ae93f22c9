#pragma once
// Reading a mission's wave rows: every look-up is checked, so a mission, a column or an index the
// tables lack gives nothing instead of stopping the screen.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/csJsondatas.h"

namespace missionrows {

// The mission's wave rows, or none.
const csRowlist* Rows(int32_t mission);
// The row's text in the column, empty when either is missing.
std::string_view Text(const csRow& row, std::string_view column);
// The column split at commas, each entry as it stands (an empty column is no entry).
std::vector<std::string_view> List(const csRow& row, std::string_view column);
// A decimal entry read without throwing (0 when it is not a number).
int32_t Int(std::string_view entry);
// The entry at i of a parallel list, or empty past its end.
std::string_view At(const std::vector<std::string_view>& list, size_t i);
// Equipment grade code to number: "C" 1 .. "SS" 5, else 0.
int32_t GradeNumber(std::string_view code);

}  // namespace missionrows
