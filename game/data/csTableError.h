#pragma once

#include <stdexcept>
#include <string>

// A data table that cannot be read: bad cipher text, a missing bundle or
// asset, a duplicate key. The table loader stops at the first one; the text
// names the table or bundle so the log says what to fix.
class csTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
