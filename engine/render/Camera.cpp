/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain the list, and main() searches it. World and screen points
 * convert by way of viewport space, so the view size matters in one pair of methods and the
 * viewport rect in the other. PixelCamera sets a camera on its own object so that world units and
 * screen pixels coincide.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
// Built on first use, so it is ready whatever the order of static initialisation.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() {
    if (m_registered) return;
    Cameras().push_back(this);
    m_registered = true;
}

void Camera::OnDisable() {
    if (!m_registered) return;
    std::erase(Cameras(), this);
    m_registered = false;
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

void Camera::ResetRegistry() {
    // The flags must drop along with the list, or OnEnable would return early and the camera could
    // never be listed again. The listed cameras must still be alive here.
    for (Camera* c : Cameras()) c->m_registered = false;
    Cameras().clear();
}

void Camera::SetOrthographicSize(float s) {
    // NaN fails this test too, so the size stays above 0 and can be divided by.
    if (s > 0.f) m_size = s;
}

float Camera::pixelWidth() const noexcept { return static_cast<float>(Screen::width()) * m_rect.width; }
float Camera::pixelHeight() const noexcept { return static_cast<float>(Screen::height()) * m_rect.height; }

float Camera::aspect() const noexcept {
    const float h = pixelHeight();
    return h > 0.f ? pixelWidth() / h : 1.f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Undoing the rotation gives the offset along the camera's own axes. With size 12, a point 12
    // units above the camera lands at 12 / 24 + 0.5 = 1, the top edge.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float halfH = m_size;
    const float halfW = m_size * aspect();
    return {local.x / (2.f * halfW) + 0.5f, local.y / (2.f * halfH) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    const float halfH = m_size;
    const float halfW = m_size * aspect();
    const Vector3 local{(v.x - 0.5f) * 2.f * halfW, (v.y - 0.5f) * 2.f * halfH, v.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const float x0 = m_rect.x * static_cast<float>(Screen::width());
    const float y0 = m_rect.y * static_cast<float>(Screen::height());
    return {x0 + v.x * pixelWidth(), y0 + v.y * pixelHeight(), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const float x0 = m_rect.x * static_cast<float>(Screen::width());
    const float y0 = m_rect.y * static_cast<float>(Screen::height());
    const float w = pixelWidth(), h = pixelHeight();
    // An empty rect gives 0 on that axis instead of dividing by zero.
    return {w > 0.f ? (s.x - x0) / w : 0.f, h > 0.f ? (s.y - y0) / h : 0.f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void PixelCamera::Fit() {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!(h > 0.f)) return;
    cam->SetOrthographic(true);
    cam->SetRect({0.f, 0.f, 1.f, 1.f});
    // Half the height, as the size is half the view: 720 pixels give size 360, a view 1280 by 720
    // units centred on (640, 360).
    cam->SetOrthographicSize(h * 0.5f);
    Transform* t = transform();
    const float z = t->position().z;
    // Update calls this each frame, so the transform is written only when it differs. The camera's
    // z is kept.
    if (t->position().x != w * 0.5f || t->position().y != h * 0.5f) t->SetPosition({w * 0.5f, h * 0.5f, z});
    if (!(t->rotation() == Quaternion::identity())) t->SetRotation(Quaternion::identity());
}

}  // namespace eng
