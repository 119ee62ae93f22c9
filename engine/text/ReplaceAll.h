#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Replaces every `what` in s with `with`, left to right, never within a replacement; an empty
// `what` changes nothing.
inline void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    std::size_t at = 0;
    while ((at = s.find(what, at)) != std::string::npos) {
        s.replace(at, what.size(), with);
        at += with.size();
    }
}

}  // namespace eng
