/*
 * Cuts a text with inline markup into runs that each carry one colour, size, bold and italic
 * state, plus a flag for starting a new line. A single left-to-right scan emits the pending text
 * whenever a tag or line break is met, and only then changes the style. Colours and sizes nest on
 * small fixed stacks, bold and italic on counters. Unrecognised tags stay in the text as ordinary
 * characters.
 */
#include "engine/text/RichRuns.h"

#include <cctype>
#include <charconv>

namespace eng {

namespace {

// None leaves the '<' as text. Dropped and Nothing remove the tag itself without changing the
// style; text between such tags is kept.
enum class RichTag { None, Bold, Italic, Size, Color, Break, Dropped, Nothing };

// Only `a` is folded, so `lower` must already be lower case. The cast matters because tolower is
// undefined for negative char values, which UTF-8 bytes can be.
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
    if (SameLower(name, "br")) return RichTag::Break;
    for (std::string_view d :
         {"font", "material", "u", "s", "sup", "sub", "align", "alpha", "mark", "nobr", "line-height"})
        if (SameLower(name, d)) return RichTag::Dropped;
    if (SameLower(name, "quad") || SameLower(name, "sprite")) return RichTag::Nothing;
    return RichTag::None;
}

// The trailing '/' goes too, so the value in <size=20/> reads as 20.
std::string_view Unquote(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '"' || v.front() == '\'')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '"' || v.back() == '\'' || v.back() == '/'))
        v.remove_suffix(1);
    return v;
}

// Fixed-size nesting without allocation. Past the limit a push overwrites the top entry, so the
// newest value still applies while depth stays in bounds.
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
    // A closing tag with no opener is ignored.
    void Pop() {
        if (depth > 0) --depth;
    }
    T Top(T base) const { return depth > 0 ? items[depth - 1] : base; }
};

}  // namespace

// With `rich` false, only real newline characters are acted on and tags appear as written.
void ParseRichRuns(std::string_view text, bool rich, Color base, float baseSize, std::vector<RichRun>& out) {
    out.clear();
    Stack<Color> colors;
    Stack<float> sizes;
    int bold = 0, italic = 0;
    // Pending until the next run is emitted, which carries it and clears it.
    bool newLine = false;
    // First byte not yet emitted; the scan index runs ahead of it over plain text.
    std::size_t start = 0;
    // Uses the style in force at the time of the call, so it has to run before a tag changes that
    // style. An empty slice emits nothing and leaves newLine pending.
    auto flush = [&](std::size_t end) {
        if (end <= start) return;
        out.push_back({text.substr(start, end - start), colors.Top(base), sizes.Top(baseSize), newLine,
                       bold > 0, italic > 0});
        newLine = false;
    };
    bool lineHasRun = false;
    // Ends the line at `at`; what follows from `resume` on starts the next one.
    auto breakLine = [&](std::size_t at, std::size_t resume) {
        if (at > start) lineHasRun = true;
        flush(at);
        // A line with nothing on it still takes its height.
        if (!lineHasRun)
            out.push_back({{}, colors.Top(base), sizes.Top(baseSize), newLine, bold > 0, italic > 0});
        // Set after the line's own runs are out, so it marks the next line. "a\n\nb" gives "a",
        // then an empty run and "b", both flagged.
        newLine = true;
        lineHasRun = false;
        start = resume;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            breakLine(i, i + 1);
            ++i;
            continue;
        }
        // Also accepts a backslash followed by the letter n, two characters, as a line break.
        if (rich && c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            breakLine(i, i + 2);
            i += 2;
            continue;
        }
        if (c != '<' || !rich) {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            // Steps over the '<' alone and leaves start where it was, so it stays in the pending
            // text. In "1 < 2 <b>x" the first '<' is passed this way and the real tag is still
            // found.
            ++i;
            continue;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        const bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        // <#RRGGBB> is a colour as <color=#RRGGBB> is.
        const bool hash = !closing && !body.empty() && body.front() == '#';
        // Stopping at '/' as well lets <br/> match as "br".
        const std::size_t nameEnd = body.find_first_of("= /");
        const RichTag tag = hash ? RichTag::Color : TagOf(body.substr(0, nameEnd));
        if (tag == RichTag::None) {
            ++i;
            continue;
        }
        if (tag == RichTag::Break) {
            breakLine(i, close + 1);
            i = close + 1;
            continue;
        }
        if (i > start) lineHasRun = true;
        // Text before the tag must go out under the old style.
        flush(i);
        const std::string_view value = hash ? body
                                       : nameEnd == std::string_view::npos
                                           ? std::string_view{}
                                           : Unquote(body.substr(nameEnd + 1));
        if (tag == RichTag::Color) {
            if (closing) {
                colors.Pop();
            } else {
                Color col = colors.Top(base);
                ParseHtmlString(value, col);  // an unknown colour keeps the one in force
                // Pushed even when the colour was not understood, so that the matching closing tag
                // removes this entry and not an outer one.
                colors.Push(col);
            }
        } else if (tag == RichTag::Size) {
            if (closing) {
                sizes.Pop();
            } else {
                float v = sizes.Top(baseSize);
                float parsed = 0.f;
                const auto r = std::from_chars(value.data(), value.data() + value.size(), parsed);
                // Anything unparsable or outside 0 to 1000, both ends excluded, repeats the
                // current size, which keeps opening and closing tags paired.
                if (r.ec == std::errc() && parsed > 0.f && parsed < 1000.f) v = parsed;
                sizes.Push(v);
            }
        } else if (tag == RichTag::Bold) {
            // Counted so that nested tags work: in <b><b>x</b>y</b> the y is still bold. Stray
            // closers stop at zero.
            bold = closing ? (bold > 0 ? bold - 1 : 0) : bold + 1;
        } else if (tag == RichTag::Italic) {
            italic = closing ? (italic > 0 ? italic - 1 : 0) : italic + 1;
        }
        start = i = close + 1;
    }
    if (text.size() > start) lineHasRun = true;
    flush(text.size());
    // A text ending in a break still gets its last, empty line: "a\n" yields two runs. An empty
    // text yields none, since newLine was never set.
    if (!lineHasRun && newLine)
        out.push_back({{}, colors.Top(base), sizes.Top(baseSize), true, bold > 0, italic > 0});
}

}  // namespace eng
