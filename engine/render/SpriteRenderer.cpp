/*
 * Setters defined here because the header leaves Sprite and Material incomplete.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/resources/Resources.h"

namespace eng {

void SpriteRenderer::SetSprite(Sprite* s) { m_sprite = s; }
void SpriteRenderer::SetMaterial(Material* m) { m_material = m; }

}  // namespace eng
