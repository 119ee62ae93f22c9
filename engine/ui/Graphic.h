#pragma once
// Base of everything drawn on a canvas (Text, Image, skeletal UI figures):
// colour, material and whether it takes pointer hits. Headless, nothing is
// drawn; the state is what the game reads back and what tests assert.

#include "engine/core/Component.h"
#include "engine/text/Color.h"

namespace eng {

struct Material;
class Canvas;

class Graphic : public Component {
public:
    Color color() const noexcept { return m_color; }
    void SetColor(Color c) noexcept { m_color = c; }
    // Alpha only, the rest of the colour kept.
    void SetAlpha(float a) noexcept { m_color.a = a; }

    // The material set on this graphic, or nullptr for the default one.
    Material* material() const noexcept { return m_material.get(); }
    void SetMaterial(Material* m) noexcept;

    // Whether a ray cast at a screen point can pick this graphic (default true).
    bool raycastTarget() const noexcept { return m_raycastTarget; }
    void SetRaycastTarget(bool v) noexcept { m_raycastTarget = v; }

    RectTransform* rectTransform() const noexcept;
    // The nearest canvas at or above this object, or nullptr.
    Canvas* canvas() const;

    // Preferred size for layout passes (0 unless a kind knows better).
    virtual float preferredWidth() const { return 0.f; }
    virtual float preferredHeight() const { return 0.f; }

    // True when `screenPoint` hits this graphic; kinds refine the rect test
    // (an image's alpha threshold, for one).
    virtual bool Raycast(Vector2 screenPoint) const;

private:
    Color m_color{1.f, 1.f, 1.f, 1.f};
    Ref<Material> m_material;
    bool m_raycastTarget = true;
};

// True when a screen point (pixels, y up) falls inside the shown part of the box the look pass
// gave `g`.
bool LookHit(const GameObject& g, Vector2 screenPoint);

}  // namespace eng
