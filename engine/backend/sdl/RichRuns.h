#pragma once
// A label's text cut into runs of one colour and size each, the way a rich
// text label shows it: <color=...> and <size=N> nest (up to kMaxDepth deep,
// deeper ones replace the innermost), </color> and </size> close the
// innermost, <b>, <i> and <material> are dropped, <quad ...> shows nothing.
// Text that is not one of those tags stays as typed. A '\n' starts a new
// line; an empty line still gets a (text-less) run so the line counts.
// The runs point into the text: keep it alive while they are read.

#include <string_view>
#include <vector>

#include "engine/text/Color.h"

namespace eng {

struct RichRun {
    std::string_view text;
    Color color{};
    float size = 0.f;
    bool newLine = false;  // begins a line below the previous run
};

inline constexpr int kRichRunMaxDepth = 16;

// Fills `out` (cleared first; its capacity is kept, so a warm vector does
// not allocate). Without `rich`, tags are text.
void ParseRichRuns(std::string_view text, bool rich, Color base, float baseSize, std::vector<RichRun>& out);

}  // namespace eng
