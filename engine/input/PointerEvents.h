#pragma once
// Pointer events on UI objects. A component takes one by deriving from the
// handler interface; the event system sends each event to the first object,
// from the hit object up through its parents, that has a handler for it.

#include <string_view>

#include "engine/core/Vector.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = 0;                            // finger id, or -1 for the mouse
    Vector2 position{};                           // screen pixels, now
    Vector2 pressPosition{};                      // where the press began
    Vector2 delta{};                              // movement since the last event
    GameObject* pointerCurrentRaycast = nullptr;  // the top object under the pointer
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerDrag = nullptr;            // the object that takes the drag
    bool dragging = false;
    int clickCount = 0;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& e) = 0;

protected:
    ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& e) = 0;

protected:
    ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& e) = 0;

protected:
    ~IPointerClickHandler() = default;
};
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& e) = 0;

protected:
    ~IBeginDragHandler() = default;
};
class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData& e) = 0;

protected:
    ~IDragHandler() = default;
};
// Typed text (EventSystem::TypeText): sent to the selected object, the entry a press focused.
class ITextInputHandler {
public:
    // Whether the handler took the characters (UTF-8), or removed the last one.
    virtual bool OnTextInput(std::string_view chars) = 0;
    virtual bool OnBackspace() = 0;

protected:
    ~ITextInputHandler() = default;
};
class IEndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData& e) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace eng
