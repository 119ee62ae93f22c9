#pragma once
// A skeletal figure on a canvas: the same figure, plus fitting its rect to
// the skeleton's bounds and an optional ray-cast flag.

#include "engine/render/SkeletonAnimation.h"

namespace eng {

class SkeletonGraphic : public SkeletonAnimation {
public:
    // The object's rect takes the data's bounds size; false without a
    // RectTransform or without bounds.
    bool MatchRectTransformWithBounds();
    bool raycastTarget = false;
};

}  // namespace eng
