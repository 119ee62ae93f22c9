#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/csTablereader.h"

namespace eng {
class TextAsset;
}

// The story script table: every story's lines, read and deciphered once and then kept, so a
// story starts without deciphering the table again.
class csStoryscript {
public:
    using Rows = std::shared_ptr<const std::vector<csTablerow>>;
    static constexpr std::string_view kTable = "archives_eng";

    // The kept table, read from the data-table store's script bundle on first use. An unreadable
    // table is logged and yields no rows (and is tried again next time).
    static Rows Table();
    // Reads an enciphered script; no rows (logged) when it does not decipher.
    static Rows Read(std::string_view name, const eng::TextAsset* asset);
    // Replaces the kept table (none: read again on next use).
    static void Keep(Rows rows);

    // The rows of one story, in table order.
    static std::vector<const csTablerow*> Story(const std::vector<csTablerow>& rows, int32_t eventindex);

    // The rows whose resource cells are plain names (no folder, no "..", empty allowed); the others
    // are dropped, logged. For scripts that do not come with the game's own data.
    static Rows PlainNames(const std::vector<csTablerow>& rows);

    // Cell helpers: a present cell's text, or none when the column is missing.
    static const csTablecell* Cell(const csTablerow& row, std::string_view column);
    static std::optional<int32_t> Int(std::string_view text);
    static std::optional<float> Float(std::string_view text);

private:
    static Rows& Kept();
};
