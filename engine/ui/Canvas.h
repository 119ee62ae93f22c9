#pragma once
// Root of a screen-space tree. A root canvas in overlay mode covers the
// screen: its rect is the screen size divided by the scale factor, placed so
// that one canvas unit is scaleFactor screen pixels and (0, 0) of the screen
// is the canvas's lower-left corner. The canvas refits itself when the screen
// size or its scale factor changes (checked once a frame, no allocation).
// Canvases in camera or world mode map through their camera (or the main one).

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    RenderMode renderMode() const noexcept { return m_renderMode; }
    void SetRenderMode(RenderMode m);

    // Draw order between canvases: higher is on top.
    int sortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int v) noexcept { m_sortingOrder = v; }
    bool overrideSorting() const noexcept { return m_overrideSorting; }
    void SetOverrideSorting(bool v) noexcept { m_overrideSorting = v; }

    float scaleFactor() const noexcept { return m_scaleFactor; }
    // Values <= 0 are refused (kept as they were).
    void SetScaleFactor(float f);

    Camera* worldCamera() const noexcept;
    void SetWorldCamera(Camera* c);
    float planeDistance() const noexcept { return m_planeDistance; }
    void SetPlaneDistance(float d) noexcept { m_planeDistance = d; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Size of the canvas rect in canvas units.
    Vector2 size() const;

    // Screen pixel of a world point on this canvas's tree, and back.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Refits a root overlay/camera canvas to the screen at once.
    void Refit();

private:
    Camera* EffectiveCamera() const;

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1.f;
    float m_planeDistance = 100.f;
    Ref<Camera> m_worldCamera;
    // What the last refit used, so the per-frame check is a few compares.
    int m_fitWidth = -1, m_fitHeight = -1;
    float m_fitScale = -1.f;
    RenderMode m_fitMode = RenderMode::WorldSpace;
};

}  // namespace eng
