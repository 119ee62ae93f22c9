/*
 * Matches UTF-16 rank and grade texts against fixed ASCII lists and answers with the list's own
 * entry, its number or its successor. Since the returned views point into constants, they outlive
 * the text passed in.
 */
#include "game/screens/operator/csOperatorgrades.h"

#include <algorithm>

namespace csOperatorgrades {

namespace {

// Returns the index of the exact, case-sensitive match, or N when there is none, so callers test
// the result against the list size.
template <size_t N>
size_t Find(const std::array<std::string_view, N>& list, std::u16string_view text) {
    for (size_t i = 0; i < N; ++i) {
        const std::string_view entry = list[i];
        if (entry.size() == text.size() &&
            std::equal(entry.begin(), entry.end(), text.begin(),
                       [](char a, char16_t b) { return static_cast<char16_t>(a) == b; }))
            return i;
    }
    return N;
}

}  // namespace

std::string_view Rank(std::u16string_view text) {
    const size_t i = Find(kRanks, text);
    return i < kRanks.size() ? kRanks[i] : std::string_view();
}

std::string_view Grade(std::u16string_view text) {
    const size_t i = Find(kGrades, text);
    return i < kGrades.size() ? kGrades[i] : std::string_view();
}

int32_t GradeNumber(std::u16string_view text) {
    const size_t i = Find(kGrades, text);
    return i < kGrades.size() ? static_cast<int32_t>(i) + 1 : 0;
}

std::string_view NextRank(std::u16string_view text) {
    const size_t i = Find(kRanks, text);
    // One test covers both ends: "SS" gives 8 + 1 and an unknown text 9 + 1, neither below 9,
    // while "A+" at 5 yields "S".
    return i + 1 < kRanks.size() ? kRanks[i + 1] : std::string_view();
}

std::string Upper(std::string_view entry) {
    std::string s(entry);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Lower(std::string_view entry) {
    std::string s(entry);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace csOperatorgrades
