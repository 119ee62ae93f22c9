#pragma once
// An orthographic camera. It looks along +z from its position; the view is
// 2 * orthographicSize world units high and aspect() times that wide, and
// covers its viewport rect (fractions of the screen). The camera's rotation
// about z turns the view; its scale is ignored.
//   viewport (0, 0) lower left .. (1, 1) upper right of the camera's rect;
//   screen pixels (0, 0) lower left of the screen;
//   z of a viewport/screen point is the distance in front of the camera.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/text/Color.h"

namespace eng {

class Camera : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera tagged "MainCamera" on an active object, else
    // nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    bool orthographic() const noexcept { return m_orthographic; }
    void SetOrthographic(bool v) noexcept { m_orthographic = v; }
    float orthographicSize() const noexcept { return m_size; }
    // Values <= 0 are refused (kept as they were).
    void SetOrthographicSize(float s);
    float nearClipPlane() const noexcept { return m_near; }
    void SetNearClipPlane(float v) noexcept { m_near = v; }
    float farClipPlane() const noexcept { return m_far; }
    void SetFarClipPlane(float v) noexcept { m_far = v; }
    float depth() const noexcept { return m_depth; }
    void SetDepth(float v) noexcept { m_depth = v; }
    Color backgroundColor() const noexcept { return m_background; }
    void SetBackgroundColor(Color c) noexcept { m_background = c; }
    int cullingMask() const noexcept { return m_cullingMask; }
    void SetCullingMask(int m) noexcept { m_cullingMask = m; }
    // Viewport rect in screen fractions (default the whole screen).
    Rect rect() const noexcept { return m_rect; }
    void SetRect(Rect r) noexcept { m_rect = r; }

    float pixelWidth() const noexcept;
    float pixelHeight() const noexcept;
    float aspect() const noexcept;  // width / height of the pixel rect (1 if empty)

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // Clears the camera list (tests; World::Reset also empties it).
    static void ResetRegistry();

private:
    float m_size = 5.f;
    float m_near = 0.3f;
    float m_far = 1000.f;
    float m_depth = 0.f;
    Color m_background{0.f, 0.f, 0.f, 1.f};
    Rect m_rect{0.f, 0.f, 1.f, 1.f};
    int m_cullingMask = -1;
    bool m_orthographic = true;
    bool m_registered = false;
};

// Keeps the camera on its object seeing the screen in pixels, as an overlay canvas's world does:
// one unit a pixel, (0, 0) the screen's lower-left corner. A screen's touch then meets, through the
// main camera, the world the screens stand in.
class PixelCamera : public Component {
public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace eng
