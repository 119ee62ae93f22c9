/*
 * Holds the sprite and material through Ref and the other draw settings as plain public fields
 * that can be written directly.
 */
#pragma once
// A sprite in the world, recorded rather than drawn.

#include <string>

#include "engine/core/Component.h"
#include "engine/text/Color.h"

namespace eng {

// Declared only: the setters live in the .cpp, which includes the full types.
struct Sprite;
struct Material;

class SpriteRenderer : public Component {
public:
    Sprite* sprite() const noexcept { return m_sprite.get(); }
    void SetSprite(Sprite* s);
    Material* material() const noexcept { return m_material.get(); }
    void SetMaterial(Material* m);

    Color color{1.f, 1.f, 1.f, 1.f};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

private:
    Ref<Sprite> m_sprite;
    Ref<Material> m_material;
};

}  // namespace eng
