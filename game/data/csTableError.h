#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A data table that cannot be read: bad cipher text, a missing bundle or
// asset, a duplicate key. The table loader stops at the first one; the text
// names the table or bundle so the log says what to fix.
class csTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A look-up that found no entry under `key` in `what`.
[[noreturn]] inline void csMissingEntry(std::string_view what, std::string_view key) {
    throw csTableError(std::string(what) + " has no entry '" + std::string(key) + "'");
}
[[noreturn]] inline void csMissingEntry(std::string_view what, int64_t key) {
    csMissingEntry(what, std::to_string(key));
}
