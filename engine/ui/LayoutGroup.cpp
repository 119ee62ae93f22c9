/*
 * Places the children of a row, column or grid by writing their anchors, sizes and anchored
 * positions. The size queries and the Arrange methods start from the same LayoutChildren list, so
 * they agree on which children count. Rows and columns handle one axis per call, the grid both;
 * PlaceChild does the writing for either. Nothing is cached between calls, so widths must be
 * settled before heights that depend on them, as in a flexible grid.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

namespace {
// Alignment as fractions: column 0/0.5/1 (left..right), row 0/0.5/1 (top..bottom).
float AlignFraction(TextAnchor a, int axis) {
    // Relies on TextAnchor listing its values row by row from the upper left, three to a row.
    // Value 5 gives column 5 % 3 = 2, so 1.0, and row 5 / 3 = 1, so 0.5.
    const int i = static_cast<int>(a);
    const int v = axis == 0 ? i % 3 : i / 3;
    return static_cast<float>(v) * 0.5f;
}

// A controlled child is asked for its preferred size, which may recurse into a nested group; any
// other child counts with the size it has now.
float ChildSize(const RectTransform* child, int axis, bool control) {
    if (control) return LayoutUtility::GetPreferredSize(child, axis);
    const Rect r = child->rect();
    return axis == 0 ? r.width : r.height;
}
}  // namespace

RectTransform* LayoutGroup::rect() const { return gameObject()->rectTransform(); }

void LayoutGroup::LayoutChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    const GameObject* g = gameObject();
    for (int i = 0; i < g->childCount(); ++i) {
        GameObject* c = g->GetChild(i);
        if (!c->activeSelf()) continue;
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        const LayoutElement* le = c->GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its ignoreLayout flag does not take the child
        // out.
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
}

void LayoutGroup::PlaceChild(RectTransform* child, int axis, float pos, float size, bool setSize) const {
    // Both anchors go to the left edge (or the top edge, where y is 1), so the position is
    // measured from that edge and the size on this axis no longer follows the parent's.
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    if (axis == 0) {
        amin.x = amax.x = 0.f;
    } else {
        amin.y = amax.y = 1.f;
    }
    // Keep the other axis's anchors; only this axis is laid out here.
    const Vector2 keep = child->anchoredPosition();
    child->SetAnchorMin(amin);
    child->SetAnchorMax(amax);
    Vector2 sd = child->sizeDelta();
    if (setSize) (axis == 0 ? sd.x : sd.y) = size;
    child->SetSizeDelta(sd);
    // Read only after the anchors and size are written, because the pivot offset below needs the
    // size the child has now.
    const Rect r = child->rect();
    const float own = axis == 0 ? r.width : r.height;
    Vector2 p = child->anchoredPosition();
    if (axis == 0) {
        // The anchored position is that of the pivot, not the edge: pos 10, width 100 and pivot
        // 0.5 give x = 60.
        p.x = pos + own * child->pivot().x;
        p.y = keep.y;
    } else {
        p.x = keep.x;
        // Positions count downwards but y grows upwards, hence the signs: pos 10, height 40 and
        // pivot 0.5 give -10 - 20 = -30.
        p.y = -pos - own * (1.f - child->pivot().y);
    }
    child->SetAnchoredPosition(p);
}

// ---- horizontal / vertical ----

float HorizontalOrVerticalLayoutGroup::Preferred(int axis) const {
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    const int mainAxis = m_isVertical ? 1 : 0;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = 0.f;
    for (const RectTransform* k : kids) {
        const float s = ChildSize(k, axis, control);
        // Sizes add up along the main axis; across it the largest child decides.
        total = axis == mainAxis ? total + s : std::max(total, s);
    }
    // There is one gap fewer than children: three of 100 with spacing 10 need 320 before padding.
    // With no children only the padding remains.
    if (axis == mainAxis && kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
    return total + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    RectTransform* self = rect();
    if (!self) return;
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const int mainAxis = m_isVertical ? 1 : 0;
    const Rect r = self->rect();
    const float avail = (axis == 0 ? r.width - padding.horizontal() : r.height - padding.vertical());
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float align = AlignFraction(childAlignment, axis);
    if (axis == mainAxis) {
        float total = 0.f;
        for (const RectTransform* k : kids) total += ChildSize(k, axis, control);
        if (kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
        float extra = 0.f;
        float pos = start;
        // Leftover room is shared out only if the group both controls and expands its children:
        // 320 available for three totalling 200 gives each 40 more. Otherwise it shifts the whole
        // run by the alignment. When the children do not fit, they begin at the padding and run
        // past the far end.
        if (control && expand && !kids.empty() && avail > total)
            extra = (avail - total) / static_cast<float>(kids.size());
        else if (avail > total)
            pos += (avail - total) * align;
        for (RectTransform* k : kids) {
            const float s = ChildSize(k, axis, control) + extra;
            PlaceChild(k, axis, pos, s, control);
            pos += s + spacing;
        }
    } else {
        for (RectTransform* k : kids) {
            float s = ChildSize(k, axis, control);
            if (control && expand) s = std::max(s, avail);
            // A child larger than the room makes the difference negative, so centring lets it
            // stick out equally on both sides: 140 in 100 starts 20 before the padding edge.
            PlaceChild(k, axis, start + (avail - s) * align, s, control);
        }
    }
}

// ---- grid ----

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    // Keeps the divisions below away from zero; k - 1 is added to round up, so 7 children in 3
    // columns take 9 / 3 = 3 rows.
    const int k = std::max(1, constraintCount);
    const int n = std::max(0, count);
    if (constraint == Constraint::FixedColumnCount) {
        columns = k;
        rows = (n + k - 1) / k;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = k;
        columns = (n + k - 1) / k;
    } else {
        const RectTransform* self = gameObject()->rectTransform();
        const float width = self ? self->rect().width - padding.horizontal() : 0.f;
        const float step = cellSize.x + spacing.x;
        // The last column needs no gap after it, so one spacing is added to the width: (330 + 10)
        // / 110 gives 3. The small addend keeps rounding from losing a column that fits exactly. A
        // step of zero or less falls back to one column.
        int c = step > 0.f ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
        columns = std::max(1, c);
        rows = (n + columns - 1) / columns;
    }
}

float GridLayoutGroup::preferredWidth() const {
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    const int n = static_cast<int>(kids.size());
    // A flexible grid asks for a near-square shape whatever its current width: 7 children give
    // ceil(2.65) = 3 columns.
    int cols = 0;
    if (constraint == Constraint::FixedColumnCount)
        cols = std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount)
        cols = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    else
        cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    if (cols <= 0) return static_cast<float>(padding.horizontal());
    return padding.horizontal() + cols * cellSize.x + (cols - 1) * spacing.x;
}

float GridLayoutGroup::preferredHeight() const {
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    // Unlike the preferred width, a flexible grid's height follows the columns that fit its
    // current width, so that width must be final first.
    int cols = 0, rows = 0;
    CellCounts(static_cast<int>(kids.size()), cols, rows);
    if (rows <= 0) return static_cast<float>(padding.vertical());
    return padding.vertical() + rows * cellSize.y + (rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange() {
    std::vector<RectTransform*> kids;
    LayoutChildren(kids);
    int cols = 0, rows = 0;
    CellCounts(static_cast<int>(kids.size()), cols, rows);
    // Without children at least one count is 0, and the index maths below would divide by it.
    if (cols <= 0 || rows <= 0) return;
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < static_cast<int>(kids.size()); ++i) {
        // Filling along the horizontal axis wraps after cols, along the vertical after rows: with
        // 3 rows, vertical index 4 lands in column 1, row 1. The corner then mirrors the result,
        // so in 3 columns x = 0 becomes 2.
        int x = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int y = startAxis == Axis::Horizontal ? i / cols : i % rows;
        if (right) x = cols - 1 - x;
        if (lower) y = rows - 1 - y;
        PlaceChild(kids[static_cast<std::size_t>(i)], 0, padding.left + x * (cellSize.x + spacing.x),
                   cellSize.x, true);
        PlaceChild(kids[static_cast<std::size_t>(i)], 1, padding.top + y * (cellSize.y + spacing.y),
                   cellSize.y, true);
    }
}

}  // namespace eng
