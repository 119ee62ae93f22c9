#pragma once
// Preferred sizes and immediate layout passes.

namespace eng {

class RectTransform;

class LayoutUtility {
public:
    // A layout element's preferred size if set, else the layout group's, else
    // the largest of the object's graphics', else the rect's own size.
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetPreferredSize(const RectTransform* rect, int axis) {
        return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
    }
    // Runs the horizontal then the vertical passes of the fitters and groups
    // of the subtree, children before parents.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace eng
