#pragma once
// A scroll view: content moved inside a viewport. Normalized positions run
// from 0 (left / bottom) to 1 (right / top). With content larger than the
// viewport along an axis, the position along it is derived from the
// content's anchored position (content pinned at the top-left when at
// horizontal 0 / vertical 1) and setting it moves the content; otherwise the
// last value set is kept. Setting a different position runs onValueChanged.
// Headless there is no drag inertia: velocity stays as set until
// StopMovement.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Signal.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Signal<Vector2> onValueChanged;

    RectTransform* content() const noexcept { return m_content.get(); }
    void SetContent(RectTransform* c) noexcept;
    // The viewport, or nullptr (then the scroll view's own rect is used).
    RectTransform* viewport() const noexcept { return m_viewport.get(); }
    void SetViewport(RectTransform* v) noexcept;

    bool horizontal() const noexcept { return m_horizontal; }
    void SetHorizontal(bool v) noexcept { m_horizontal = v; }
    bool vertical() const noexcept { return m_vertical; }
    void SetVertical(bool v) noexcept { m_vertical = v; }
    MovementType movementType() const noexcept { return m_movement; }
    void SetMovementType(MovementType m) noexcept { m_movement = m; }
    bool inertia() const noexcept { return m_inertia; }
    void SetInertia(bool v) noexcept { m_inertia = v; }
    float decelerationRate() const noexcept { return m_deceleration; }
    void SetDecelerationRate(float v) noexcept { m_deceleration = v; }
    float scrollSensitivity() const noexcept { return m_sensitivity; }
    void SetScrollSensitivity(float v) noexcept { m_sensitivity = v; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    Vector2 velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector2 v) noexcept { m_velocity = v; }
    void StopMovement() noexcept { m_velocity = {}; }
    bool dragging() const noexcept { return m_dragging; }

    // Dragging moves the content by the pointer's delta along the enabled axes
    // (clamped to the content's range unless unrestricted).
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    // Hidden length of the content along an axis (<= 0: it fits).
    float Hidden(int axis) const;
    float Axis(int axis) const;
    void SetAxis(int axis, float v, bool notify);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Vector2 m_stored{0.f, 1.f};
    Vector2 m_velocity{};
    float m_deceleration = 0.135f;
    float m_sensitivity = 1.f;
    MovementType m_movement = MovementType::Elastic;
    bool m_horizontal = true;
    bool m_vertical = true;
    bool m_inertia = true;
    bool m_dragging = false;
};

}  // namespace eng
