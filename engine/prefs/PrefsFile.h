#pragma once
// The preference file's text: what the store writes and how it reads it back, apart from the
// files themselves (PlayerPrefs does the writing, renaming and setting aside).
//
// File layout, one entry a line, fields split by tabs:
//   WEXPREFS 2
//   <tag>\t<key>\t<value>\t<crc32 of the line before this field, 8 hex digits>
//                                tag: i int32, l int64, f float, d double, s string
//   END <entries> <crc32 of every byte above, 8 hex digits>
// Keys and string values escape backslash, tab, CR, LF and NUL, so any text
// (Korean, '=', newlines) survives. A missing END line means a cut file. Each
// line carries its own checksum, so that a damaged file still gives every
// line that reads whole. Version 1 lines had none.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng::prefsfile {

using Value = std::variant<std::int32_t, std::int64_t, float, double, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

// What a file gave: every entry line that reads whole; why the file is not whole (empty when
// it is) and the lines left out (the first few described, all counted).
struct Reading {
    Entries entries;
    std::string why;
    std::vector<std::string> dropped;
    std::size_t droppedCount = 0;
    // Its lines ended in CR LF (a copy through a text-mode transfer): read as the lines without
    // the CR, which the store never writes raw.
    bool crlf = false;

    bool Whole() const { return why.empty() && droppedCount == 0; }
    void Drop(std::string what) {
        if (++droppedCount <= 8) dropped.push_back(std::move(what));
    }
};

// The file's text for these entries, into `out` (its capacity reused).
void Serialize(const Entries& entries, std::string& out);

// Reads the file's text. A damaged file (cut short, bytes changed, another version) still gives
// each line that reads whole: a line's own checksum vouches for it. Lines of version 1 have none;
// a damaged file of that version gives those that parse. A line that ends in CR LF is read as the
// line without its CR.
void Parse(std::string_view text, Reading& out);

}  // namespace eng::prefsfile
