#pragma once

#include <string>
#include <string_view>

namespace eng {

// U+200C ZERO WIDTH NON-JOINER, as UTF-8.
inline constexpr std::string_view kRichTextBreaker = "\xE2\x80\x8C";

// Makes outside text (other players' names, chat, mail) inert inside a
// rich-text label: every '<' is followed by an invisible zero-width
// non-joiner, so "<color=red>" can no longer open a tag yet still shows as
// typed. A '<' already followed by the breaker is left alone, so escaping
// twice changes nothing.
std::string EscapeRichText(std::string_view text);

}  // namespace eng
