/*
 * Finds the top-most UI object under a screen point and turns pointer and text input into calls on
 * component handlers. Both ray casts share one depth-first walk of the scene, which carries the
 * canvas, its sorting order and the group blocking down the tree; one keeps the best hit, the
 * other collects the hits and sorts them. Pointer events keep a record for each pointer id between
 * calls: down fills it, drag and up return early unless it is active, and up clears it. Typed text
 * goes through the same dispatch to the selected object.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "engine/core/CoreAccess.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Look.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {

struct Hit {
    GameObject* object;
    int sortingOrder;
    std::uint32_t order;  // laid out by the look: its drawing order (0: tree order decides)
    int sequence;         // tree order: later draws on top
};

// State of one ray cast, shared by the whole recursion. With no hit, best keeps its null object,
// and that becomes the result.
struct Walk {
    Vector2 point;
    std::vector<Hit>* all;  // nullptr: only the best is kept
    Hit best{nullptr, 0, 0, -1};
    int sequence = 0;
};

// Sorting order decides first. Look orders count only when both are set: 7 beats 3 even if the 3
// comes later in the tree, but between 7 and 0 the tree order decides.
bool Above(const Hit& a, const Hit& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.order != 0 && b.order != 0 && a.order != b.order) return a.order > b.order;
    return a.sequence > b.sequence;
}

// Laid out by the look, an object takes hits where it is drawn even without a graphic: a control
// (its frame), a screen or a popup (they cover what is behind them).
bool LookTakesHits(const GameObject& g) {
    if (!Look::Placed(g)) return false;
    const auto kind = static_cast<LookKind>(g.look().kind);
    if (kind == LookKind::Screen || kind == LookKind::Popup) return true;
    const int n = g.componentCount();
    for (int i = 0; i < n; ++i)
        if (auto* s = dynamic_cast<Selectable*>(g.GetComponentAt(i)); s && s->enabled()) return true;
    return false;
}

// Canvas, order and blocks are passed by value, so what an object changes reaches its own subtree
// and not its siblings.
void Visit(GameObject* g, Walk& w, const Canvas* canvas, int order, bool blocks) {
    // An inactive object ends the walk for its whole subtree.
    if (!g->activeInHierarchy()) return;
    const int n = g->componentCount();
    // Canvas and canvas group of this object apply to it and its subtree.
    for (int i = 0; i < n; ++i) {
        Component* c = g->GetComponentAt(i);
        if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->enabled()) {
            // A nested canvas keeps the inherited order unless it overrides sorting: under an
            // outer canvas of order 5, a nested one set to 9 without the override still counts as
            // 5.
            if (!canvas || cv->overrideSorting()) order = cv->sortingOrder();
            canvas = cv;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(c); cg && cg->enabled()) {
            // A group can turn blocking off for its subtree, but turns it back on only by ignoring
            // its parent groups.
            blocks = (cg->ignoreParentGroups() ? true : blocks) && cg->blocksRaycasts();
        }
    }
    // Children are still visited when this test fails, because one of them may bring its own
    // canvas or a group that ignores its parents.
    if (canvas && blocks) {
        const bool placed = Look::Placed(*g);
        const std::uint32_t drawn = placed ? g->look().order : 0;
        // A backdrop of the look (a background, a frame, a button's face) only decorates: it takes
        // no taps, its parent and what it holds do.
        const bool decoration = placed && (static_cast<LookKind>(g->look().kind) == LookKind::Backdrop ||
                                           static_cast<LookRole>(g->look().role) == LookRole::Overlay);
        bool hit = false;
        for (int i = 0; i < n && !hit && !decoration; ++i) {
            auto* gr = dynamic_cast<Graphic*>(g->GetComponentAt(i));
            if (!gr || !gr->enabled() || !gr->raycastTarget()) continue;
            hit = gr->Raycast(w.point);
        }
        if (!hit && LookTakesHits(*g)) hit = LookHit(*g, w.point);
        if (hit) {  // one hit per object
            const Hit h{g, order, drawn, w.sequence};
            if (w.all)
                w.all->push_back(h);
            else if (!w.best.object || !Above(w.best, h))
                w.best = h;
        }
    }
    // Counted before the children are visited, so a child gets a higher number than its parent and
    // a later sibling a higher one than the whole earlier subtree.
    ++w.sequence;
    for (int i = 0; i < g->childCount(); ++i) Visit(g->GetChild(i), w, canvas, order, blocks);
}

void RunWalk(Walk& w) {
    // The world's own root list: no snapshot, so a ray cast allocates nothing.
    auto& roots = detail::WorldData().roots;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (GameObject* r = roots[i].get()) Visit(r, w, nullptr, 0, true);
    }
}

struct Press {
    int pointerId = 0;
    bool active = false;
    Ref<GameObject> press;  // took the down (or its click handler)
    Ref<GameObject> click;  // click handler of the press
    Ref<GameObject> drag;   // drag handler of the press
    Vector2 pressPosition{};
    Vector2 last{};
    bool dragging = false;
    bool eligibleForClick = false;
};

// Records are reset in place after an up rather than erased, so the list holds one entry per
// pointer id seen until Reset.
struct EventState {
    std::deque<Press> presses;  // stable references while handlers run
    Ref<GameObject> selected;
};

EventState& Events() {
    static EventState s;
    return s;
}

// An unknown id gets a new, inactive record, which is why a drag or up without a down does
// nothing.
Press& PressFor(int id) {
    for (Press& p : Events().presses)
        if (p.pointerId == id) return p;
    Events().presses.push_back(Press{});
    Events().presses.back().pointerId = id;
    return Events().presses.back();
}

// Inactive or disabled components do not count, so HandlerUp goes on to the parent when the only
// handler here is switched off.
template <class H>
bool HasHandler(const GameObject* g) {
    const int n = g->componentCount();
    for (int i = 0; i < n; ++i) {
        Component* c = g->GetComponentAt(i);
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

// The hit object or its nearest ancestor with a handler of kind H.
template <class H>
GameObject* HandlerUp(GameObject* g) {
    for (; g; g = g->parent())
        if (HasHandler<H>(g)) return g;
    return nullptr;
}

// Calls each active component of the object that implements H, not just the first. The slot count
// is read once, before any handler runs, so the object and each slot are checked again on every
// turn.
template <class H, class F>
void SendTo(GameObject* g, F&& call) {
    if (!g) return;
    Ref<GameObject> keep(g);
    const int n = g->componentCount();
    for (int i = 0; i < n && keep; ++i) {
        Component* c = g->GetComponentAt(i);
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) call(*h);
    }
}

// The delta runs from the pointer's previous point: last (640, 360) and now (650, 360) give (10,
// 0). Callers must therefore update last only after building the data.
PointerEventData MakeData(const Press& p, Vector2 at, GameObject* hit) {
    PointerEventData e;
    e.pointerId = p.pointerId;
    e.position = at;
    e.pressPosition = p.pressPosition;
    e.delta = at - p.last;
    e.pointerCurrentRaycast = hit;
    e.pointerPress = p.press.get();
    e.pointerDrag = p.drag.get();
    e.dragging = p.dragging;
    return e;
}

}  // namespace

GameObject* EventSystem::RaycastAt(Vector2 screenPoint) {
    Walk w{screenPoint, nullptr};
    RunWalk(w);
    return w.best.object;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<GameObject*>& out) {
    out.clear();
    // Kept between calls to reuse its capacity; it is shared, so calls must not overlap.
    static std::vector<Hit> hits;
    hits.clear();
    Walk w{screenPoint, &hits};
    RunWalk(w);
    std::stable_sort(hits.begin(), hits.end(), Above);
    for (const Hit& h : hits) out.push_back(h.object);
}

void EventSystem::PointerDown(Vector2 at, int pointerId) {
    GameObject* hit = RaycastAt(at);
    Press& p = PressFor(pointerId);
    p.active = true;
    p.pressPosition = at;
    p.last = at;
    p.dragging = false;
    p.eligibleForClick = true;
    GameObject* down = hit ? HandlerUp<IPointerDownHandler>(hit) : nullptr;
    p.click = hit ? HandlerUp<IPointerClickHandler>(hit) : nullptr;
    p.drag = hit ? HandlerUp<IDragHandler>(hit) : nullptr;
    // Without a down handler the click handler counts as the pressed object, so PointerUp still
    // has a place to start looking for an up handler.
    p.press = down ? down : p.click.get();
    if (down) {
        const PointerEventData e = MakeData(p, at, hit);
        SendTo<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    }
}

// There is no distance threshold: the first call after a down sends begin and then drag, both with
// the same point and delta. Later calls send only the drag.
void EventSystem::PointerDrag(Vector2 at, int pointerId) {
    Press& p = PressFor(pointerId);
    if (!p.active) return;
    GameObject* drag = p.drag.get();
    if (drag) {
        GameObject* hit = RaycastAt(at);
        if (!p.dragging) {
            p.dragging = true;
            p.eligibleForClick = false;
            const PointerEventData e = MakeData(p, at, hit);
            SendTo<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        }
        const PointerEventData e = MakeData(p, at, hit);
        // Read again, since the begin handler has run in between and the drag object may be gone.
        if ((drag = p.drag.get())) SendTo<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
    }
    p.last = at;
}

// Handlers run in the order up, click, end of drag, and share one event built before the first of
// them.
void EventSystem::PointerUp(Vector2 at, int pointerId) {
    Press& p = PressFor(pointerId);
    if (!p.active) return;
    GameObject* hit = RaycastAt(at);
    const PointerEventData e = MakeData(p, at, hit);
    if (GameObject* press = p.press.get())
        SendTo<IPointerUpHandler>(HandlerUp<IPointerUpHandler>(press),
                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* click = p.click.get();
    // The release is resolved to its nearest click handler and compared with the pressed one, so
    // letting go over a child of the button still clicks. A drag that has begun rules the click
    // out.
    if (click && p.eligibleForClick && hit && HandlerUp<IPointerClickHandler>(hit) == click)
        SendTo<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (p.dragging) {
        if (GameObject* drag = p.drag.get())
            SendTo<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    // The press may have been dropped by Reset inside a handler.
    Press& after = PressFor(pointerId);
    after = Press{};
    after.pointerId = pointerId;
}

void EventSystem::Tap(Vector2 at, int pointerId) {
    PointerDown(at, pointerId);
    PointerUp(at, pointerId);
}

// A finger is matched by its id, not by its index in the touch list; an id with no touch gives
// false.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId < 0) return RaycastAt(Input::mousePosition()) != nullptr;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.fingerId == pointerId) return RaycastAt(t.position) != nullptr;
    }
    return false;
}

GameObject* EventSystem::currentSelectedGameObject() { return Events().selected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* obj) { Events().selected = obj; }

bool EventSystem::TypeText(std::string_view chars) {
    bool taken = false;
    // The handler is called on the left of the ||, so a later handler still gets the text after an
    // earlier one took it.
    SendTo<ITextInputHandler>(Events().selected.get(),
                              [&](ITextInputHandler& h) { taken = h.OnTextInput(chars) || taken; });
    return taken;
}

bool EventSystem::TypeBackspace() {
    bool taken = false;
    SendTo<ITextInputHandler>(Events().selected.get(),
                              [&](ITextInputHandler& h) { taken = h.OnBackspace() || taken; });
    return taken;
}

void EventSystem::Reset() { Events() = EventState{}; }

}  // namespace eng
