#include "game/data/csTablereader.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "game/data/csAESCrypto.h"
#include "game/data/csTableError.h"

namespace {

// Split on the separator, keeping empty entries.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find(csTablereader::m_strSeparator, start);
        if (bar == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
}

// Quotes come off both ends first; then every backslash goes, wherever it is.
void CleanCell(std::string_view cell, std::string& out) {
    const std::size_t first = cell.find_first_not_of(csTablereader::m_arrTrimChars);
    if (first == std::string_view::npos) {
        out.clear();
        return;
    }
    const std::size_t last = cell.find_last_not_of(csTablereader::m_arrTrimChars);
    cell = cell.substr(first, last - first + 1);
    if (cell.find('\\') == std::string_view::npos) {
        out.assign(cell);
        return;
    }
    out.clear();
    out.reserve(cell.size());
    for (const char c : cell)
        if (c != '\\') out += c;
}

}  // namespace

std::vector<std::string_view> csTablereader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            const char pair = c == '\r' ? '\n' : '\r';
            i += (i + 1 < text.size() && text[i + 1] == pair) ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<csTablerow> csTablereader::ReadPlainTable(std::string_view plain) {
    std::vector<csTablerow> rows;
    const std::vector<std::string_view> lines = SplitLines(plain);
    if (lines.size() < 2) return rows;

    std::vector<std::string_view> header;
    SplitCells(lines[0], header);
    // The column names made once; each row copies them.
    const std::vector<std::string> names(header.begin(), header.end());
    std::vector<std::string_view> cells;
    rows.reserve(lines.size() - 1);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        SplitCells(lines[l], cells);
        if (cells[0].empty()) continue;
        csTablerow& row = rows.emplace_back();
        const std::size_t n = std::min(names.size(), cells.size());
        row.reserve(n);
        for (std::size_t j = 0; j < n; ++j) {
            if (names[j].empty()) continue;
            CleanCell(cells[j], row[names[j]]);  // a repeated name: the later cell wins
        }
    }
    return rows;
}

bool csTablereader::TryReadCryptTable(std::string_view name, const eng::TextAsset* asset,
                                      std::vector<csTablerow>& rows, std::string* error) {
    rows.clear();
    if (!asset) {
        if (error) *error = "table '" + std::string(name) + "': no such asset";
        return false;
    }
    std::string plain;
    if (!csAESCrypto::TryAESDecrypt128(asset->text(), plain, error, name)) return false;
    rows = ReadPlainTable(plain);
    return true;
}

std::vector<csTablerow> csTablereader::ReadCryptTable(std::string_view name, const eng::TextAsset* asset) {
    std::vector<csTablerow> rows;
    std::string error;
    if (!TryReadCryptTable(name, asset, rows, &error)) throw csTableError(error);
    return rows;
}
