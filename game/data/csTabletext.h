#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/csTablerow.h"

// What the rows of one read table share: the deciphered text, cleaned in
// place and with a NUL after every cell, its column names, and every row's
// cells one after another.
class csTabletext {
public:
    static constexpr std::uint32_t kNone = csTablecolumn::kNone;

    std::string m_strText;
    std::vector<std::string_view> m_Names;
    std::vector<std::uint32_t> m_Earlier;  // by column: the column before it of the same name, or kNone
    std::vector<std::uint32_t> m_Later;    // by column: the column after it of the same name, or kNone
    std::unordered_map<std::string_view, std::uint32_t> m_Columns;  // name -> its last column
    std::vector<csTablecell> m_Cells;
    std::uint64_t m_lSerial = 0;  // never 0 and never reused, so columns can cache by it

    std::uint32_t Last(std::string_view name) const {
        const auto it = m_Columns.find(name);
        return it == m_Columns.end() ? kNone : it->second;
    }
};
