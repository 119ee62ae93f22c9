#pragma once
// Sets its canvas's scale factor from the screen size: constant pixel size
// (the factor as set) or scale with screen size against a reference
// resolution, blending width and height by `matchWidthOrHeight` in log space.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;                    // constant pixel size
    Vector2 referenceResolution{800.f, 600.f};  // scale with screen size
    float matchWidthOrHeight = 0.f;             // 0 width .. 1 height

    // The factor for a screen of this size.
    float FactorFor(float screenWidth, float screenHeight) const;
    void Apply();
};

}  // namespace eng
