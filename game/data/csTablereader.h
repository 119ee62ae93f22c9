#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/csTablerow.h"

namespace eng {
class TextAsset;
}

// Reads the game's '|'-separated tables: a header row of column names, then
// one row per line. Static only.
class csTablereader {
public:
    static constexpr char m_strSeparator = '|';
    static constexpr std::string_view m_strLinePattern = "\r\n|\n\r|\n|\r";  // what ends a line
    static constexpr char m_arrTrimChars = '"';

    // Deciphers the asset's text and reads it. `name` is the table's asset
    // name, used only in error texts. Throws csTableError (naming the table)
    // when the asset is missing or its text does not decipher.
    static std::vector<csTablerow> ReadCryptTable(std::string_view name, const eng::TextAsset* asset);

    // The same without throwing: false with *error set when given.
    static bool TryReadCryptTable(std::string_view name, const eng::TextAsset* asset,
                                  std::vector<csTablerow>& rows, std::string* error = nullptr);

    // Reads already deciphered table text. The rows view one copy of it;
    // given the text itself, they keep that instead.
    static std::vector<csTablerow> ReadPlainTable(std::string_view plain);
    static std::vector<csTablerow> ReadPlainTable(const char* plain) {
        return ReadPlainTable(std::string_view(plain));
    }
    static std::vector<csTablerow> ReadPlainTable(std::string&& plain);
    // The same a row at a time, for a table read only to make records of: `each` sees the rows in
    // order and keeps none (the next row takes the cells of the one before), so the table's cells
    // never stand all at once.
    static void ReadPlainRows(std::string&& plain, const std::function<void(const csTablerow&)>& each);

    // Splits at CR LF, LF CR, LF or CR (tried in that order at each place),
    // keeping empty lines, also the one after a final line break.
    static std::vector<std::string_view> SplitLines(std::string_view text);

private:
    static void Read(std::string&& plain, std::vector<csTablerow>* rows,
                     const std::function<void(const csTablerow&)>* each);
};
