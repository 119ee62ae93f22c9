/*
 * Routes every write of the value through Set, which clamps, compares, stores and only then
 * notifies, so a setter that leaves the value where it was raises no event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

float Slider::Clamp(float v) const noexcept {
    // Only NaN differs from itself; it becomes m_min here because it would defeat the comparisons
    // below.
    if (v != v) v = m_min;
    // The bounds may be reversed: min 10 and max 0 still clamp to 0..10.
    const float lo = m_min < m_max ? m_min : m_max;
    const float hi = m_min < m_max ? m_max : m_min;
    v = Mathf::Clamp(v, lo, hi);
    if (m_whole) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == m_value) return;
    m_value = v;
    if (notify) onValueChanged.Invoke(m_value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const noexcept {
    if (m_max == m_min) return 0.f;
    return Mathf::Clamp01((m_value - m_min) / (m_max - m_min));
}

void Slider::SetNormalizedValue(float t) { SetValue(m_min + (m_max - m_min) * Mathf::Clamp01(t)); }

void Slider::SetMinValue(float v) {
    // A NaN bound is ignored, keeping the old range.
    if (v != v) return;
    m_min = v;
    SetValue(m_value);
}

void Slider::SetMaxValue(float v) {
    if (v != v) return;
    m_max = v;
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool v) {
    m_whole = v;
    SetValue(m_value);
}

void Slider::SetFillRect(RectTransform* r) noexcept { m_fill = r; }
void Slider::SetHandleRect(RectTransform* r) noexcept { m_handle = r; }

}  // namespace eng
