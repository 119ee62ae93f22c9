/*
 * Fits the object's rect to the size stored in the skeleton data.
 */
#include "engine/render/SkeletonGraphic.h"

#include "engine/core/GameObject.h"

namespace eng {

bool SkeletonGraphic::MatchRectTransformWithBounds() {
    RectTransform* rt = gameObject()->rectTransform();
    const SkeletonAnimationData* d = animationData();
    // Testing !(x > 0) also turns away a NaN size.
    if (!rt || !d || !(d->boundsSize.x > 0.f) || !(d->boundsSize.y > 0.f)) return false;
    rt->SetSizeDelta(d->boundsSize);
    return true;
}

}  // namespace eng
