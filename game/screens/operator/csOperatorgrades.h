#pragma once
// The fixed rank and grade lists of the operator screens. Rank and grade texts come from server
// records; sprite paths are made only from a list entry, never from the record's text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace csOperatorgrades {

// Operators (nine ranks, rising) and operator equipment (five grades, rising).
inline constexpr std::array<std::string_view, 9> kRanks{"C", "C+", "B", "B+", "A", "A+", "S", "S+", "SS"};
inline constexpr std::array<std::string_view, 5> kGrades{"C", "B", "A", "S", "SS"};

// The list entry the text names; empty when it names none.
std::string_view Rank(std::u16string_view text);
std::string_view Grade(std::u16string_view text);
// 1 for "C" up to 5 for "SS"; 0 for a text that is no grade.
int32_t GradeNumber(std::u16string_view text);
// The rank after this one; empty after "SS" or for a text that is no rank.
std::string_view NextRank(std::u16string_view text);

std::string Upper(std::string_view entry);
std::string Lower(std::string_view entry);

}  // namespace csOperatorgrades
