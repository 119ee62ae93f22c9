#pragma once
// Touches, keys and the mouse as the game polls them. Headless, tests and
// the windowed backend inject the state; it stays as injected until
// changed. "Down"/"up" edges of keys and mouse buttons hold for the frame
// after the change when it is made between frames, or for the rest of the
// current frame when made inside one.
// A press released before any frame with a physics step showed it stays held
// until one has (or one frame, while time stands still): the game reads keys
// in its physics step, and a tap quicker than a frame is still a tap.
// Main thread only.

#include <cstddef>

#include "engine/core/Vector.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};  // screen pixels, (0, 0) at the lower left
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None,
    Escape,  // the device back key
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Mouse0,
    Mouse1,
    Mouse2,
    Count
};

class Input {
public:
    // ---- what the game reads ----
    static int touchCount() noexcept;
    // The touch at index i of the current list; a default touch when out of range.
    static Touch GetTouch(int index) noexcept;

    static bool GetKey(KeyCode key) noexcept;      // held
    static bool GetKeyDown(KeyCode key) noexcept;  // became held (see above)
    static bool GetKeyUp(KeyCode key) noexcept;    // was released

    // 0 left, 1 right, 2 middle; same edges as keys.
    static bool GetMouseButton(int button) noexcept;
    static bool GetMouseButtonDown(int button) noexcept;
    static bool GetMouseButtonUp(int button) noexcept;
    static Vector2 mousePosition() noexcept;

    // True when any finger or the mouse is held.
    static bool anyPointerHeld() noexcept;

    // ---- injection (tests, backends) ----
    static constexpr std::size_t kMaxTouches = 10;
    // Replaces the list (at most kMaxTouches; the rest is dropped).
    static void SetTouches(const Touch* touches, std::size_t count) noexcept;
    // Adds or replaces (by finger id) one touch.
    static void SetTouch(const Touch& t) noexcept;
    // Finger helpers: Began at a point, Moved to a point, Ended (kept in the
    // list with phase Ended until RemoveEndedTouches or the next SetTouches).
    static void BeginTouch(int fingerId, Vector2 position) noexcept;
    static void MoveTouch(int fingerId, Vector2 position) noexcept;
    static void EndTouch(int fingerId) noexcept;
    static void RemoveEndedTouches() noexcept;
    // The ended touches that a frame with a physics step has shown (a backend's frame start).
    static void RemoveShownEndedTouches() noexcept;
    static void ClearTouches() noexcept;

    static void SetKey(KeyCode key, bool held) noexcept;
    static void SetMouseButton(int button, bool held) noexcept;
    static void SetMousePosition(Vector2 p) noexcept;

    // The loop, at a frame's end: stepped when the frame ran a physics step or none could run.
    static void EndFrame(bool stepped) noexcept;

    // Everything released, no touches (tests).
    static void Reset() noexcept;
};

}  // namespace eng
