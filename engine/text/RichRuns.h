#pragma once
// A label's text cut into runs of one style each, the way a rich text label shows it:
// <color=...> (or <#RRGGBB>) and <size=N> nest (up to kMaxDepth deep, deeper ones replace the
// innermost), </color> and </size> close the innermost, <b> and <i> set bold and italic while
// open, <BR> and the two characters "\n" break the line as '\n' does; <font>, <material>, <u>,
// <s>, <sup>, <sub>, <align>, <alpha>, <mark>, <nobr> and <line-height> are dropped, <quad> and
// <sprite> show nothing. Text that is not one of those tags stays as typed. An empty line still
// gets a (text-less) run so the line counts. The runs point into the text: keep it alive while
// they are read. The window draws labels and the look measures them through this one reading.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/Color.h"

namespace eng {

struct RichRun {
    std::string_view text;
    Color color{};
    float size = 0.f;
    bool newLine = false;  // begins a line below the previous run
    bool bold = false;
    bool italic = false;
};

inline constexpr int kRichRunMaxDepth = 16;

// Fills `out` (cleared first; its capacity is kept, so a warm vector does
// not allocate). Without `rich`, tags and "\n" are text.
void ParseRichRuns(std::string_view text, bool rich, Color base, float baseSize, std::vector<RichRun>& out);

}  // namespace eng
