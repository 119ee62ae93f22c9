#include "engine/ui/Finger.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Screen.h"
#include "engine/ui/Look.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {

// The object up the tree from `g` that takes clicks (as the event system finds it).
GameObject* ClickTaker(GameObject* g) {
    for (; g; g = g->parent())
        for (int i = 0; i < g->componentCount(); ++i) {
            Component* c = g->GetComponentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(c)) return g;
        }
    return nullptr;
}

std::string PathOf(const GameObject* g) {
    std::string path;
    for (; g; g = g->parent()) path = path.empty() ? g->name() : g->name() + "/" + path;
    return path;
}

}  // namespace

namespace {

// Where a tap on the control goes (screen pixels, y up); false with the reason when nowhere.
bool TapPoint(GameObject& control, std::string& why, Vector2& at) {
    if (!control.activeInHierarchy()) {
        why = "'" + PathOf(&control) + "' is not shown";
        return false;
    }
    Look::Flush();
    if (!Look::ScrollIntoView(control) || !Look::Placed(control)) {
        why = "'" + PathOf(&control) + "' is not laid out on any screen canvas";
        return false;
    }
    const LookState& l = control.look();
    // A button is tapped on its caption: what it holds besides (an icon, a smaller control) goes
    // beside that.
    const auto kind = static_cast<LookKind>(l.kind);
    const bool caption =
        (kind == LookKind::Button || kind == LookKind::Toggle) && l.innerW > 0.f && l.innerH > 0.f;
    const float bx = caption ? l.innerX : l.x, by = caption ? l.innerY : l.y;
    const float bw = caption ? l.innerW : l.w, bh = caption ? l.innerH : l.h;
    const float x0 = std::max(bx, l.clipX), y0 = std::max(by, l.clipY);
    const float x1 = std::min(bx + bw, l.clipX + l.clipW), y1 = std::min(by + bh, l.clipY + l.clipH);
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    if (x1 <= x0 || y1 <= y0 || x1 <= 0.f || y1 <= 0.f || x0 >= sw || y0 >= sh) {
        why = "'" + PathOf(&control) + "' does not show inside the window";
        return false;
    }
    // The centre of what shows, inside the window.
    const float cx = (std::max(x0, 0.f) + std::min(x1, sw)) * 0.5f;
    const float cy = (std::max(y0, 0.f) + std::min(y1, sh)) * 0.5f;
    at = {cx, sh - cy};
    GameObject* hit = EventSystem::RaycastAt(at);
    // A button takes the click itself; another control (a dropdown, a slider) the press on it.
    GameObject* taker = ClickTaker(hit);
    const bool reached =
        taker == &control || (hit && hit->IsChildOf(&control) && (!taker || control.IsChildOf(taker)));
    if (!reached) {
        why = "a tap at the centre of '" + PathOf(&control) + "' reaches " +
              (hit ? "'" + PathOf(hit) + "'" : std::string("nothing")) + " instead";
        return false;
    }
    return true;
}

// With WEX_LOOK_DUMP set, the boxes the look gave the tree the control is in (to see a miss).
void Dump(const GameObject& g, int depth, std::string& out) {
    if (!g.activeInHierarchy()) return;
    const LookState& l = g.look();
    char line[256];
    std::snprintf(line, sizeof line, "%*s%s role %d kind %d %s [%.0f %.0f %.0f %.0f] order %u\n", depth * 2,
                  "", g.name().c_str(), l.role, l.kind, Look::Placed(g) ? "placed" : "-", l.x, l.y, l.w, l.h,
                  static_cast<unsigned>(l.order));
    out += line;
    for (int i = 0; i < g.childCount(); ++i) Dump(*g.GetChild(i), depth + 1, out);
}

void MaybeDump(const GameObject& control, std::string& why) {
    if (!std::getenv("WEX_LOOK_DUMP")) return;
    const GameObject* top = &control;
    while (top->parent() && top->parent()->parent()) top = top->parent();
    why += "\n";
    Dump(*top, 0, why);
}

}  // namespace

bool ReachedByTap(GameObject& control, std::string& why) {
    Vector2 at{};
    if (TapPoint(control, why, at)) return true;
    MaybeDump(control, why);
    return false;
}

bool TapControl(GameObject& control, std::string& why) {
    Vector2 at{};
    if (!TapPoint(control, why, at)) {
        MaybeDump(control, why);
        return false;
    }
    EventSystem::Tap(at);
    return true;
}

}  // namespace eng
