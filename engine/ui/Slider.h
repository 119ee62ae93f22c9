#pragma once
// A value between minValue and maxValue (rounded when wholeNumbers).
// Setting a different value runs onValueChanged(value); setting the range
// re-clamps the value (notifying when that changes it).

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Signal<float> onValueChanged;

    float value() const noexcept { return m_value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // (value - min) / (max - min), 0 when the range is empty.
    float normalizedValue() const noexcept;
    void SetNormalizedValue(float t);

    float minValue() const noexcept { return m_min; }
    void SetMinValue(float v);
    float maxValue() const noexcept { return m_max; }
    void SetMaxValue(float v);
    bool wholeNumbers() const noexcept { return m_whole; }
    void SetWholeNumbers(bool v);
    Direction direction() const noexcept { return m_direction; }
    void SetDirection(Direction d) noexcept { m_direction = d; }

    RectTransform* fillRect() const noexcept { return m_fill.get(); }
    void SetFillRect(RectTransform* r) noexcept;
    RectTransform* handleRect() const noexcept { return m_handle.get(); }
    void SetHandleRect(RectTransform* r) noexcept;

private:
    float Clamp(float v) const noexcept;
    void Set(float v, bool notify);

    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    float m_min = 0.f, m_max = 1.f, m_value = 0.f;
    bool m_whole = false;
    Direction m_direction = Direction::LeftToRight;
};

}  // namespace eng
