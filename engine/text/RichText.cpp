/*
 * Copies text byte by byte, adding the breaker after each '<' that lacks one.
 */
#include "engine/text/RichText.h"

namespace eng {

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        // For a '<' at the very end, substr starts at size(), which is allowed and gives an empty
        // view, so it gets a breaker too.
        if (text[i] == '<' && text.substr(i + 1, kRichTextBreaker.size()) != kRichTextBreaker)
            out += kRichTextBreaker;
    }
    return out;
}

}  // namespace eng
