/*
 * Answers what size an object would like and runs layout over a subtree. Preferred and the groups
 * call each other: a group that controls its children asks here for each child's size, which may
 * lead to another group further down. Pass walks the tree for one axis and lets fitters and groups
 * write their results.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

namespace {
float Preferred(const RectTransform* rect, int axis) {
    if (!rect) return 0.f;
    const GameObject* g = rect->gameObject();
    if (const LayoutElement* le = g->GetComponent<LayoutElement>(); le && le->enabled()) {
        const float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        // A negative value means not set; 0 is a real answer and ends the search.
        if (v >= 0.f) return v;
    }
    if (const LayoutGroup* lg = g->GetComponent<LayoutGroup>(); lg && lg->enabled())
        return axis == 0 ? lg->preferredWidth() : lg->preferredHeight();
    bool any = false;
    float best = 0.f;
    for (const Graphic* gr : g->GetComponents<Graphic>()) {
        if (!gr->enabled()) continue;
        any = true;
        best = std::max(best, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
    }
    // Graphics that all want nothing fall through to the rect's current size.
    if (any && best > 0.f) return best;
    const Rect r = rect->rect();
    return axis == 0 ? r.width : r.height;
}

void Pass(GameObject* g, int axis) {
    if (!g->activeInHierarchy()) return;
    // Children go first, so a parent measures sizes already fitted on this axis.
    for (int i = 0; i < g->childCount(); ++i) Pass(g->GetChild(i), axis);
    const int n = g->componentCount();
    for (int i = 0; i < n; ++i) {
        Component* c = g->GetComponentAt(i);
        if (!c->enabled()) continue;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c))
            axis == 0 ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
        else if (auto* l = dynamic_cast<LayoutGroup*>(c))
            axis == 0 ? l->SetLayoutHorizontal() : l->SetLayoutVertical();
    }
}
}  // namespace

float LayoutUtility::GetPreferredWidth(const RectTransform* rect) { return Preferred(rect, 0); }
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) { return Preferred(rect, 1); }

void LayoutUtility::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    // The whole subtree finishes its widths before any height is worked out, since a flexible
    // grid's height depends on its width.
    Pass(rect->gameObject(), 0);
    Pass(rect->gameObject(), 1);
}

}  // namespace eng
