/*
 * Moves the image's alpha by the frame time and turns round at 0 and 1, so the fade's speed does
 * not depend on the frame rate.
 */
#include "game/ui/csGlow.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void csGlow::Update() {
    auto* image = GetComponent<eng::Image>();
    if (!image) return;
    eng::Color c = image->color();
    if (m_bGlowup) {
        c.a += eng::Time::deltaTime;
        if (c.a >= 1.f) m_bGlowup = false;
    } else {
        c.a -= eng::Time::deltaTime;
        if (c.a <= 0.f) m_bGlowup = true;
    }
    // Only the alpha carries over; the colour is set to white.
    image->SetColor({1.f, 1.f, 1.f, c.a});
}
