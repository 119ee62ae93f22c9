#pragma once
// Cell readers of the battle's table rows: an empty cell counts as missing, and a broken number
// reads as 0, logged under the table's name, so one bad row never stops a battle.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/debug/Debug.h"
#include "game/data/csTablereader.h"

namespace battlerows {

inline const csTablecell* Cell(const csTablerow& row, std::string_view column) {
    const auto it = row.find(std::string(column));
    return it == row.end() || it->second.empty() ? nullptr : &it->second;
}

inline int32_t Int(const csTablerow& row, std::string_view column, std::string_view table) {
    const csTablecell* text = Cell(row, column);
    if (!text) return 0;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
    if (ec != std::errc{} || end != text->data() + text->size()) {
        eng::Debug::LogWarning("{}: {} '{}' is not a number", table, column, *text);
        return 0;
    }
    return v;
}

}  // namespace battlerows
