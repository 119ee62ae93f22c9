/*
 * Turns the screen size into a scale factor and sets it on the root canvas of the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace eng {

float CanvasScaler::FactorFor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    // Written as negated comparisons so that NaN also falls back to 1 before a logarithm sees it.
    if (!(referenceResolution.x > 0.f) || !(referenceResolution.y > 0.f) || !(w > 0.f) || !(h > 0.f))
        return 1.f;
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    // Ratios blend as powers of two: 2560x720 against 1280x720 gives lw 1 and lh 0, so a match of
    // 0.5 yields 2^0.5, about 1.414.
    const float lw = std::log2(w / referenceResolution.x);
    const float lh = std::log2(h / referenceResolution.y);
    return std::exp2(lw + (lh - lw) * m);
}

void CanvasScaler::Apply() {
    Canvas* c = GetComponent<Canvas>();
    if (!c || !c->isRootCanvas() || c->renderMode() == RenderMode::WorldSpace) return;
    const float f = FactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (f != c->scaleFactor()) c->SetScaleFactor(f);
}

}  // namespace eng
