#pragma once
// Fits its camera's viewport to 9:16 once, when it is added: bars above and
// below on a narrower screen, left and right on a wider one.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class CameraResolution : public eng::Component {
public:
    static constexpr float kAspect = 0.5625f;  // width / height

    // Runs the fit on the camera of the same object (added before this).
    void Awake() override;

    // The viewport r takes on a screen of that size.
    static eng::Rect Fit(eng::Rect r, int width, int height);
};
