/*
 * Scales one axis of the camera's current rect by the screen's aspect relative to kAspect and
 * centres it.
 */
#include "game/battle/CameraResolution.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

eng::Rect CameraResolution::Fit(eng::Rect r, int width, int height) {
    // A zero height would divide by zero below.
    if (width < 1 || height < 1) return r;
    const float c = static_cast<float>(width) / static_cast<float>(height) / kAspect;
    if (c < 1.f) {
        // 1080x2400 gives c = 0.8: height 0.8, y 0.1.
        r.y = (1.f - c) * 0.5f;
        r.height = c;
    } else {
        // An exact match lands here too, giving width 1 and x 0.
        r.width = 1.f / c;
        r.x = (1.f - 1.f / c) * 0.5f;
    }
    return r;
}

void CameraResolution::Awake() {
    eng::Camera* camera = GetComponent<eng::Camera>();
    if (camera == nullptr) return;
    camera->SetRect(Fit(camera->rect(), eng::Screen::width(), eng::Screen::height()));
}
