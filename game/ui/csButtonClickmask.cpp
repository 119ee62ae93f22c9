/*
 * Hands the threshold to the object's image once, at start; without an image nothing happens.
 */
#include "game/ui/csButtonClickmask.h"

#include "engine/ui/Image.h"

void csButtonClickmask::Start() {
    if (auto* image = GetComponent<eng::Image>()) image->SetAlphaHitTestMinimumThreshold(m_fAlphaLevel);
}
