/*
 * Translates between the content's anchored position and a normalized 0 to 1 value per axis,
 * working from how much of the content is hidden. Reads go through Axis and programmatic writes
 * through SetAxis, while a drag moves the anchored position directly. The public setters and
 * OnDrag compare the normalized position before and after, so listeners hear only real changes.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"

namespace eng {

void ScrollRect::SetContent(RectTransform* c) noexcept { m_content = c; }
void ScrollRect::SetViewport(RectTransform* v) noexcept { m_viewport = v; }

// Missing content yields 0, which callers treat as content that fits, so they never dereference a
// null m_content. Content 1000 wide in a 400 wide viewport gives 600.
float ScrollRect::Hidden(int axis) const {
    const RectTransform* c = m_content.get();
    const RectTransform* v = m_viewport ? m_viewport.get() : gameObject()->rectTransform();
    if (!c || !v) return 0.f;
    const Rect cr = c->rect();
    const Rect vr = v->rect();
    return axis == 0 ? cr.width - vr.width : cr.height - vr.height;
}

// Horizontal 0 has the content's x at 0 and moves it left as it grows;
// vertical 1 has the content's y at 0 and moves it up as it falls.
float ScrollRect::Axis(int axis) const {
    const float hidden = Hidden(axis);
    // This also keeps the division below from seeing zero.
    if (hidden <= 0.f) return axis == 0 ? m_stored.x : m_stored.y;
    const Vector2 p = m_content->anchoredPosition();
    // With 600 hidden, x = -150 reads 0.25 and y = 300 reads 0.5.
    return axis == 0 ? Mathf::Clamp01(-p.x / hidden) : Mathf::Clamp01(1.f - p.y / hidden);
}

void ScrollRect::SetAxis(int axis, float v, bool notify) {
    // Only NaN differs from itself; it is dropped before it can reach m_stored or the content.
    if (v != v) return;
    v = Mathf::Clamp01(v);
    // Must be read before m_stored changes, since Axis returns m_stored when the content fits.
    const Vector2 before = normalizedPosition();
    (axis == 0 ? m_stored.x : m_stored.y) = v;
    const float hidden = Hidden(axis);
    if (hidden > 0.f) {
        Vector2 p = m_content->anchoredPosition();
        if (axis == 0)
            p.x = -v * hidden;
        else
            p.y = (1.f - v) * hidden;
        m_content->SetAnchoredPosition(p);
    }
    const Vector2 after = normalizedPosition();
    if (notify && (after.x != before.x || after.y != before.y)) onValueChanged.Invoke(after);
}

Vector2 ScrollRect::normalizedPosition() const { return {Axis(0), Axis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Both axes are set silently so that a diagonal move raises one event, not two.
    const Vector2 before = normalizedPosition();
    SetAxis(0, p.x, false);
    SetAxis(1, p.y, false);
    const Vector2 after = normalizedPosition();
    if (after.x != before.x || after.y != before.y) onValueChanged.Invoke(after);
}

float ScrollRect::horizontalNormalizedPosition() const { return Axis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetAxis(0, v, true); }
float ScrollRect::verticalNormalizedPosition() const { return Axis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetAxis(1, v, true); }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    m_dragging = true;
    m_velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!m_dragging || !m_content) return;
    const Vector2 before = normalizedPosition();
    Vector2 p = m_content->anchoredPosition();
    if (m_horizontal) p.x += e.delta.x;
    if (m_vertical) p.y += e.delta.y;
    // Elastic is limited exactly like Clamped here. An axis whose content fits keeps its current
    // coordinate, discarding the delta.
    if (m_movement != MovementType::Unrestricted) {
        const float hx = Hidden(0), hy = Hidden(1);
        p.x = hx > 0.f ? Mathf::Clamp(p.x, -hx, 0.f) : m_content->anchoredPosition().x;
        p.y = hy > 0.f ? Mathf::Clamp(p.y, 0.f, hy) : m_content->anchoredPosition().y;
    }
    m_content->SetAnchoredPosition(p);
    // Axis clamps, so an unrestricted drag further past an edge reads the same and raises no
    // event.
    const Vector2 after = normalizedPosition();
    if (after.x != before.x || after.y != before.y) onValueChanged.Invoke(after);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { m_dragging = false; }

}  // namespace eng
