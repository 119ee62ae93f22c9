#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace eng {

void Image::SetSprite(Sprite* s) noexcept { m_sprite = s; }
void Image::SetOverrideSprite(Sprite* s) noexcept { m_override = s; }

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
    if (m_alphaThreshold > 0.f && color().a < m_alphaThreshold) return false;
    return Graphic::Raycast(p);
}

}  // namespace eng
