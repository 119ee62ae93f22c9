#pragma once
// UI ray casts and pointer events.
//
// RaycastAt(point) gives the top-most UI object under a screen point: among
// the graphics that take hits (enabled, raycastTarget, on an object active in
// the hierarchy, under a canvas, not under a canvas group that stops ray
// casts) whose rect contains the point, the one drawn last: the canvas with
// the highest sorting order first, then the later one in tree order (a child
// above its parent, a later sibling above an earlier one). Rects are taken
// from the RectTransforms in world space and mapped to screen pixels through
// their canvas.
//
// Pointer events: PointerDown sends OnPointerDown to the hit object's first
// handler up the tree and remembers it per pointer; PointerUp sends
// OnPointerUp to that same object, then OnPointerClick to the press's click
// handler when the release is over it. Drags go to the first drag handler of
// the pressed object. Tap does down then up at one point.
// Main thread only.

#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/PointerEvents.h"

namespace eng {

class GameObject;

class EventSystem {
public:
    static GameObject* RaycastAt(Vector2 screenPoint);
    // Every hit, top-most first (cleared first).
    static void RaycastAll(Vector2 screenPoint, std::vector<GameObject*>& out);

    static void PointerDown(Vector2 screenPoint, int pointerId = 0);
    static void PointerDrag(Vector2 screenPoint, int pointerId = 0);
    static void PointerUp(Vector2 screenPoint, int pointerId = 0);
    static void Tap(Vector2 screenPoint, int pointerId = 0);

    // True when the pointer (a held finger of that id, or the mouse for -1) is
    // over a UI object; the game uses it to keep UI touches out of the world.
    static bool IsPointerOverGameObject(int pointerId = -1);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* obj);

    // Keys typed, as a keyboard's text: the characters (UTF-8), or a backspace, go to the text
    // handlers of the selected object (the entry a press focused). False when none took them.
    static bool TypeText(std::string_view chars);
    static bool TypeBackspace();

    // Forgets presses and the selection (tests).
    static void Reset();
};

}  // namespace eng
