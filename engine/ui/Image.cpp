/*
 * Holds a picture's sprites and fill, derives its preferred and native size from the sprite in
 * effect (the override first), and marks the look dirty only when a sprite really changes.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {
// A picture shown or taken away changes what the look makes of its object.
void Relook(Image& img) noexcept {
    if (GameObject* g = img.gameObject()) g->look().rolePass = 0;
    detail::MarkLookDirty();
}
}  // namespace

void Image::SetSprite(Sprite* s) noexcept {
    if (m_sprite.get() == s) return;
    m_sprite = s;
    Relook(*this);
}
void Image::SetOverrideSprite(Sprite* s) noexcept {
    if (m_override.get() == s) return;
    m_override = s;
    Relook(*this);
}

// v != v holds only for NaN, which is caught before the clamp.
void Image::SetFillAmount(float v) noexcept { m_fillAmount = v != v ? 0.f : Mathf::Clamp01(v); }

void Image::SetNativeSize() {
    const Sprite* s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    rt->SetSizeDelta(s->size);
}

float Image::preferredWidth() const {
    const Sprite* s = overrideSprite();
    return s ? s->size.x : 0.f;
}

float Image::preferredHeight() const {
    const Sprite* s = overrideSprite();
    return s ? s->size.y : 0.f;
}

bool Image::Raycast(Vector2 p) const {
    // A threshold of 0 turns this check off; at 0.5 an alpha of 0.3 refuses the hit before the
    // area is tested, while 0.5 itself passes.
    if (m_alphaThreshold > 0.f && color().a < m_alphaThreshold) return false;
    return Graphic::Raycast(p);
}

}  // namespace eng
