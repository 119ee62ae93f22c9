#pragma once
// A UI picture: sprite, colour, material, fill settings. The fill amount is
// clamped to [0, 1] as the game's gauges expect.

#include "engine/ui/Graphic.h"

namespace eng {

struct Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite* sprite() const noexcept { return m_sprite.get(); }
    void SetSprite(Sprite* s) noexcept;
    // Shown instead of sprite() while set.
    Sprite* overrideSprite() const noexcept { return m_override ? m_override.get() : m_sprite.get(); }
    void SetOverrideSprite(Sprite* s) noexcept;

    Type type() const noexcept { return m_type; }
    void SetType(Type t) noexcept { m_type = t; }
    FillMethod fillMethod() const noexcept { return m_fillMethod; }
    void SetFillMethod(FillMethod m) noexcept { m_fillMethod = m; }
    float fillAmount() const noexcept { return m_fillAmount; }
    void SetFillAmount(float v) noexcept;  // clamped to [0, 1]; NaN reads as 0
    int fillOrigin() const noexcept { return m_fillOrigin; }
    void SetFillOrigin(int v) noexcept { m_fillOrigin = v; }
    bool fillClockwise() const noexcept { return m_fillClockwise; }
    void SetFillClockwise(bool v) noexcept { m_fillClockwise = v; }
    bool preserveAspect() const noexcept { return m_preserveAspect; }
    void SetPreserveAspect(bool v) noexcept { m_preserveAspect = v; }

    // Minimum alpha a point needs to take a hit. Headless there are no
    // pixels: any threshold above the image colour's alpha refuses hits.
    float alphaHitTestMinimumThreshold() const noexcept { return m_alphaThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) noexcept { m_alphaThreshold = v; }

    // Size of the rect becomes the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    bool Raycast(Vector2 screenPoint) const override;

private:
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_override;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    float m_alphaThreshold = 0.f;
};

}  // namespace eng
