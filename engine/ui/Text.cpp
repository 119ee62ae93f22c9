#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

// Tags a rich-text label interprets; anything else between < and > is text.
bool IsTagName(std::string_view n) {
    static constexpr std::string_view kNames[] = {"b", "i", "size", "color", "material", "quad"};
    for (std::string_view k : kNames) {
        if (n.size() != k.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < n.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(n[i])) == k[i];
        if (same) return true;
    }
    return false;
}

// Length of a tag starting at text[pos] == '<', or 0 when it is not one.
std::size_t TagLength(std::string_view text, std::size_t pos) {
    const std::size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    const std::size_t end = body.find_first_of("= ");
    const std::string_view name = body.substr(0, end);
    if (name.empty() || !IsTagName(name)) return 0;
    // A closing tag has no value; "quad" has only attributes.
    return close - pos + 1;
}

}  // namespace

std::string StripRichTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const std::size_t n = TagLength(text, i)) {
                i += n;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string Text::visibleText() const { return m_richText ? StripRichTextTags(m_text) : m_text; }

namespace {
// Width of one line estimated from its code points.
float LineWidth(std::string_view line, float fontSize) {
    float w = 0.f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x80)
            w += 0.5f * fontSize;
        else if ((c & 0xC0) != 0x80)
            w += fontSize;  // lead byte of a wider character
    }
    return w;
}
}  // namespace

float Text::preferredWidth() const {
    const std::string vis = visibleText();
    float best = 0.f;
    std::size_t start = 0;
    while (start <= vis.size()) {
        std::size_t end = vis.find('\n', start);
        if (end == std::string::npos) end = vis.size();
        best = std::max(best, LineWidth(std::string_view(vis).substr(start, end - start),
                                        static_cast<float>(m_fontSize)));
        start = end + 1;
    }
    return best;
}

float Text::preferredHeight() const {
    if (m_text.empty()) return 0.f;
    const std::string vis = visibleText();
    const auto lines = 1 + std::count(vis.begin(), vis.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(m_fontSize) * m_lineSpacing;
}

}  // namespace eng
