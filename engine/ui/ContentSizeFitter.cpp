#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

namespace {
// The content's size: a layout group's or a graphic's preferred size; the
// rect's own size would feed the fitter its own output, so it counts as 0.
float ContentSize(const GameObject* g, int axis) {
    if (const LayoutElement* le = g->GetComponent<LayoutElement>(); le && le->enabled()) {
        const float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (v >= 0.f) return v;
    }
    if (const LayoutGroup* lg = g->GetComponent<LayoutGroup>(); lg && lg->enabled())
        return axis == 0 ? lg->preferredWidth() : lg->preferredHeight();
    float best = 0.f;
    for (const Graphic* gr : g->GetComponents<Graphic>()) {
        if (!gr->enabled()) continue;
        const float v = axis == 0 ? gr->preferredWidth() : gr->preferredHeight();
        if (v > best) best = v;
    }
    return best;
}
}  // namespace

void ContentSizeFitter::SetLayoutHorizontal() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || horizontalFit == FitMode::Unconstrained) return;
    rt->SetSizeWithCurrentAnchors(true, ContentSize(gameObject(), 0));
}

void ContentSizeFitter::SetLayoutVertical() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || verticalFit == FitMode::Unconstrained) return;
    rt->SetSizeWithCurrentAnchors(false, ContentSize(gameObject(), 1));
}

}  // namespace eng
