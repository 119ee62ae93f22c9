/*
 * Cuts a label's text into runs in one pass from left to right. Plain characters gather into a
 * pending run, which is emitted with the colour and size in force whenever a known tag, a line
 * break or the end of the text is reached. Two small fixed stacks hold the nested colours and
 * sizes, so parsing itself allocates only when the output vector grows.
 */
#include "engine/backend/sdl/RichRuns.h"

#include <cctype>
#include <charconv>

namespace eng {

namespace {

// Only Color and Size change how runs look. The other named tags are recognised so that their
// markup is removed; None leaves it in the text.
enum class RichTag { None, Bold, Italic, Size, Color, Material, Quad };

// Only `a` is folded, so `lower` must already be lower case. The length check comes first because
// the loop indexes both by the same `i`.
bool SameLower(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != lower[i]) return false;
    return true;
}

RichTag TagOf(std::string_view name) {
    if (SameLower(name, "b")) return RichTag::Bold;
    if (SameLower(name, "i")) return RichTag::Italic;
    if (SameLower(name, "size")) return RichTag::Size;
    if (SameLower(name, "color")) return RichTag::Color;
    if (SameLower(name, "material")) return RichTag::Material;
    if (SameLower(name, "quad")) return RichTag::Quad;
    return RichTag::None;
}

// Quotes need not pair up, and the result still points into the label's text.
std::string_view Unquote(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '"' || v.front() == '\'')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '"' || v.back() == '\'')) v.remove_suffix(1);
    return v;
}

// When full, a push overwrites the top slot and the depth stays at 16, so after 17 pushes the
// first pop uncovers the 15th value. A pop on an empty stack does nothing, which makes stray
// closing tags harmless.
template <class T>
struct Stack {
    T items[kRichRunMaxDepth];
    int depth = 0;
    void Push(T v) {
        if (depth < kRichRunMaxDepth)
            items[depth++] = v;
        else
            items[kRichRunMaxDepth - 1] = v;
    }
    void Pop() {
        if (depth > 0) --depth;
    }
    T Top(T base) const { return depth > 0 ? items[depth - 1] : base; }
};

}  // namespace

// For example, "a<size=30>b</size>\nc" gives "a" in the base size, "b" in size 30, and "c" in the
// base size with newLine set.
void ParseRichRuns(std::string_view text, bool rich, Color base, float baseSize, std::vector<RichRun>& out) {
    out.clear();
    Stack<Color> colors;
    Stack<float> sizes;
    bool newLine = false;
    std::size_t start = 0;
    // Emits text[start, end). An empty range emits nothing and leaves newLine pending for the
    // line's first real run; moving `start` is left to the caller.
    auto flush = [&](std::size_t end) {
        if (end <= start) return;
        out.push_back({text.substr(start, end - start), colors.Top(base), sizes.Top(baseSize), newLine});
        newLine = false;
    };
    bool lineHasRun = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            if (i > start) lineHasRun = true;
            flush(i);
            // A line with nothing on it still takes its height.
            if (!lineHasRun) out.push_back({{}, colors.Top(base), sizes.Top(baseSize), newLine});
            // Runs after this one start the next line.
            newLine = true;
            lineHasRun = false;
            start = ++i;
            continue;
        }
        if (c != '<' || !rich) {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            ++i;
            continue;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        const bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        const std::size_t nameEnd = body.find_first_of("= ");
        const RichTag tag = TagOf(body.substr(0, nameEnd));
        // Steps over the '<' alone, so in "1 < 2 <b>x" the real tag after it is still found.
        if (tag == RichTag::None) {
            ++i;
            continue;
        }
        if (i > start) lineHasRun = true;
        // Must come before the stacks change: the text so far belongs to the old style.
        flush(i);
        const std::string_view value =
            nameEnd == std::string_view::npos ? std::string_view{} : Unquote(body.substr(nameEnd + 1));
        if (tag == RichTag::Color) {
            if (closing) {
                colors.Pop();
            } else {
                Color col = colors.Top(base);
                ParseHtmlString(value, col);  // an unknown colour keeps the one in force
                // Pushed even when the value was not understood, so that the matching closing tag
                // removes this entry and not an outer one.
                colors.Push(col);
            }
        } else if (tag == RichTag::Size) {
            if (closing) {
                sizes.Pop();
            } else {
                float v = sizes.Top(baseSize);
                float parsed = 0.f;
                // Leading digits are enough: "30px" gives 30. Zero, negative values and 1000 or
                // more keep the size in force.
                const auto r = std::from_chars(value.data(), value.data() + value.size(), parsed);
                if (r.ec == std::errc() && parsed > 0.f && parsed < 1000.f) v = parsed;
                sizes.Push(v);
            }
        }
        start = i = close + 1;
    }
    if (text.size() > start) lineHasRun = true;
    flush(text.size());
    // Text ending in a line break still has a last, empty line: "a\n" gives two runs, while empty
    // text gives none.
    if (!lineHasRun && newLine) out.push_back({{}, colors.Top(base), sizes.Top(baseSize), true});
}

}  // namespace eng
