/*
 * Decides whether a screen point hits a graphic, by one of two routes. An object the look pass
 * placed is tested against its clipped look box; otherwise the rect's corners are projected
 * through the canvas and the point is tested against their bounds. Without a rect transform or
 * canvas, the second route hits nothing.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Look.h"

namespace eng {

void Graphic::SetMaterial(Material* m) noexcept { m_material = m; }

RectTransform* Graphic::rectTransform() const noexcept { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool LookHit(const GameObject& g, Vector2 screenPoint) {
    const LookState& l = g.look();
    // Look boxes measure y from the top and screen points from the bottom: on a 720-high screen, y
    // 700 becomes 20.
    const float x = screenPoint.x, y = static_cast<float>(Screen::height()) - screenPoint.y;
    const float x0 = std::max(l.x, l.clipX), y0 = std::max(l.y, l.clipY);
    const float x1 = std::min(l.x + l.w, l.clipX + l.clipW), y1 = std::min(l.y + l.h, l.clipY + l.clipH);
    // Far edges are excluded, so two boxes that meet at an edge do not both take a point on it; a
    // box wholly clipped away has x1 <= x0 or y1 <= y0 and fails here.
    return x >= x0 && x < x1 && y >= y0 && y < y1;
}

bool Graphic::Raycast(Vector2 p) const {
    // Laid out by the look: hit where it is drawn.
    if (Look::Placed(*gameObject())) return LookHit(*gameObject(), p);
    const RectTransform* rt = rectTransform();
    const Canvas* c = canvas();
    if (!rt || !c) return false;
    // On a canvas the look lays out, what it left out is not drawn: no tap reaches it where its
    // transform would put it.
    if (Look::Placed(*c->gameObject())) return false;
    const Rect r = rt->rect();
    const Vector3 corners[4] = {{r.x, r.y, 0.f},
                                {r.x + r.width, r.y, 0.f},
                                {r.x, r.y + r.height, 0.f},
                                {r.x + r.width, r.y + r.height, 0.f}};
    float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 s = c->WorldToScreen(rt->TransformPoint(corners[i]));
        // The first corner seeds the bounds; growing from the initial zeros would stretch the box
        // to the screen's origin.
        if (i == 0) {
            minX = maxX = s.x;
            minY = maxY = s.y;
        } else {
            minX = std::min(minX, s.x);
            maxX = std::max(maxX, s.x);
            minY = std::min(minY, s.y);
            maxY = std::max(maxY, s.y);
        }
    }
    return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

}  // namespace eng
