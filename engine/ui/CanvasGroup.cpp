/*
 * Combines the enabled groups from an object upward: the static queries share WalkGroups, and each
 * passes a callback that ANDs a flag or multiplies alpha. Nothing is cached, so every query climbs
 * the tree again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace eng {

void CanvasGroup::SetAlpha(float a) noexcept { m_alpha = a != a ? 0.f : Mathf::Clamp01(a); }

namespace {
template <class F>
void WalkGroups(const GameObject* obj, F&& f) {
    for (const GameObject* o = obj; o; o = o->parent()) {
        const int n = o->componentCount();
        bool stop = false;
        for (int i = 0; i < n; ++i) {
            auto* g = dynamic_cast<const CanvasGroup*>(o->GetComponentAt(i));
            if (!g || !g->enabled()) continue;
            f(*g);
            // Ends the climb only after this object, so other enabled groups beside this one still
            // count; a disabled group neither counts nor stops it.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::InteractableAt(const GameObject* obj) {
    bool ok = true;
    WalkGroups(obj, [&](const CanvasGroup& g) { ok = ok && g.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* obj) {
    bool ok = true;
    WalkGroups(obj, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
    return ok;
}

float CanvasGroup::AlphaAt(const GameObject* obj) {
    float a = 1.f;
    WalkGroups(obj, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

}  // namespace eng
