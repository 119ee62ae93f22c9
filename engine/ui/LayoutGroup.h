#pragma once
// Layout groups. Headless they do not run by themselves (nothing is drawn);
// their settings are kept, and an explicit layout pass (SetLayoutHorizontal /
// SetLayoutVertical, or LayoutUtility::ForceRebuildLayoutImmediate) places
// the active children that do not ignore layout: along the row or column for
// horizontal and vertical groups, in cells for the grid. Children keep their
// own sizes unless the group controls them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

namespace eng {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const noexcept { return left + right; }
    int vertical() const noexcept { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Size the group would like for its children (padding included).
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;

protected:
    RectTransform* rect() const;
    // Children taking part in layout, in order (cleared first).
    void LayoutChildren(std::vector<RectTransform*>& out) const;
    // Places a child's rect so its top-left corner sits at (x, -y) from the
    // group's top-left corner, and optionally sets its size.
    void PlaceChild(RectTransform* child, int axis, float pos, float size, bool setSize) const;
};

// Row (horizontal) or column (vertical) layout.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }
    float preferredWidth() const override { return Preferred(0); }
    float preferredHeight() const override { return Preferred(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_isVertical(vertical) {}
    void Arrange(int axis);
    float Preferred(int axis) const;

private:
    bool m_isVertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // values below 1 count as 1

    // Columns and rows used for `count` children in the group's current width/height.
    void CellCounts(int count, int& columns, int& rows) const;

    void SetLayoutHorizontal() override { Arrange(); }
    void SetLayoutVertical() override { Arrange(); }
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void Arrange();
};

}  // namespace eng
