/*
 * Sizes and places a root canvas to match the screen or its camera's view, and maps points between
 * screen and world. Changes of mode, scale or camera lead to Refit(), which records the values it
 * used so that LateUpdate() can tell when they are out of date. Mapping goes by the mode and
 * camera of the outermost canvas, whichever canvas in the tree is asked.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace eng {

void Canvas::Awake() {
    // Refit() does nothing without a RectTransform, so one is added first.
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<RectTransform>();
    Refit();
}

void Canvas::OnEnable() { Refit(); }

void Canvas::LateUpdate() {
    if (m_renderMode == RenderMode::WorldSpace) return;
    // Camera mode refits each frame because the camera's position, rotation and size are not among
    // the recorded values. A new plane distance also takes effect this way.
    if (m_renderMode == RenderMode::ScreenSpaceCamera || m_fitWidth != Screen::width() ||
        m_fitHeight != Screen::height() || m_fitScale != m_scaleFactor || m_fitMode != m_renderMode)
        Refit();
}

void Canvas::SetRenderMode(RenderMode m) {
    m_renderMode = m;
    Refit();
}

void Canvas::SetScaleFactor(float f) {
    // Written as a negated test so that NaN is refused as well; Refit() divides by this value.
    if (!(f > 0.f)) return;
    m_scaleFactor = f;
    Refit();
}

Camera* Canvas::worldCamera() const noexcept { return m_worldCamera.get(); }
void Canvas::SetWorldCamera(Camera* c) {
    m_worldCamera = c;
    Refit();
}

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject()->parent();
    // The search starts at the parent, or the canvas would find itself.
    return !p || !p->GetComponentInParent<Canvas>();
}

// Keeps climbing and lets each canvas found replace the last, so the outermost wins; with none
// above, the result is this canvas.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    return root;
}

Vector2 Canvas::size() const {
    const RectTransform* rt = gameObject()->rectTransform();
    return rt ? rt->rect().size() : Vector2{};
}

// Null tells the callers that world units are screen pixels. A camera-mode root without a camera
// gets the same treatment, which matches Refit(); only world mode falls back to the main camera.
Camera* Canvas::EffectiveCamera() const {
    const Canvas* root = rootCanvas();
    if (root->m_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = root->m_worldCamera.get()) return c;
    return root->m_renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (const Camera* cam = EffectiveCamera()) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    if (const Camera* cam = EffectiveCamera()) {
        const Canvas* root = rootCanvas();
        // Depth is the difference in world z: a canvas at 90 and a camera at -10 give 100.
        const float dist = root->gameObject()->transform()->position().z - cam->transform()->position().z;
        return cam->ScreenToWorldPoint({screen.x, screen.y, dist});
    }
    return {screen.x, screen.y, 0.f};
}

void Canvas::Refit() {
    // Recorded before the early returns, so a nested canvas or one without a rect does not call
    // Refit() again each frame.
    m_fitWidth = Screen::width();
    m_fitHeight = Screen::height();
    m_fitScale = m_scaleFactor;
    m_fitMode = m_renderMode;
    if (m_renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    // On a 1920x1080 screen a scale of 2 gives 960x540 canvas units, which the local scale of 2
    // brings back to full size.
    const float w = static_cast<float>(m_fitWidth) / m_scaleFactor;
    const float h = static_cast<float>(m_fitHeight) / m_scaleFactor;
    // With both anchors on one point, the size delta is the whole size and the parent's rect adds
    // nothing. The centred pivot makes SetPosition() place the middle of the canvas.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    const Camera* cam = m_renderMode == RenderMode::ScreenSpaceCamera ? m_worldCamera.get() : nullptr;
    if (!cam) {
        // Overlay: world units are screen pixels.
        rt->SetPosition({m_fitWidth * 0.5f, m_fitHeight * 0.5f, 0.f});
        rt->SetRotation(Quaternion::identity());
        rt->SetLocalScale({m_scaleFactor, m_scaleFactor, 1.f});
        return;
    }
    // In front of the camera, covering its view.
    const float ph = cam->pixelHeight() > 0.f ? cam->pixelHeight() : 1.f;
    // orthographicSize is half the view's height, so a size of 5 over 1000 pixels gives 0.01 world
    // units per pixel.
    const float unitsPerPixel = 2.f * cam->orthographicSize() / ph;
    const Transform* ct = cam->transform();
    // Centre of the camera's pixel rect, as a world point at the plane distance.
    const Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, m_planeDistance});
    rt->SetPosition(centre);
    // Taking the camera's rotation keeps the canvas parallel to the view plane.
    rt->SetRotation(ct->rotation());
    const float s = unitsPerPixel * m_scaleFactor;
    rt->SetLocalScale({s, s, s});
}

}  // namespace eng
