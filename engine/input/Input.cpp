/*
 * Keeps the injected touches, keys and mouse in one static state and answers the game's polling
 * from it. Key and mouse edges are not events: each change is stamped with a frame number, and a
 * down or up query compares that stamp with the current frame. EndFrame has to run at each frame's
 * end, because it marks what the frame has shown and carries out releases that were held back.
 * Touches sit in a packed array with a matching array of shown flags, and the two must move
 * together.
 */
#include "engine/input/Input.h"

#include <array>

#include "engine/core/CoreAccess.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// While releasePending is set, the button has been let go but held stays true for readers.
struct Edge {
    bool held = false;
    int changedFrame = -1;  // the frame the last change counts for
    bool shown = false;     // a frame with a physics step has read it held
    bool releasePending = false;
};

struct InputState {
    std::array<Touch, Input::kMaxTouches> touches{};
    std::array<bool, Input::kMaxTouches> touchShown{};  // in its phase, by a frame with a physics step
    std::size_t touchCount = 0;
    std::array<Edge, static_cast<std::size_t>(KeyCode::Count)> keys{};
    std::array<Edge, 3> mouse{};
    Vector2 mousePosition{};
};

InputState& S() noexcept {
    static InputState s;
    return s;
}

// A change between frames shows in the next frame; inside one, in the same.
int FrameOfChange() noexcept { return detail::CoreAccess::inTick ? Time::frameCount : Time::frameCount + 1; }

// A quick tap is stretched over two frames. Pressed between frames 10 and 11, the key is stamped
// 11; released before 11 ends, it is only marked pending. EndFrame(true) in frame 11 then clears
// held and stamps 12, so Down is true in 11 and Up in 12.
void SetEdge(Edge& e, bool held) noexcept {
    if (held && e.releasePending) {
        e.releasePending = false;  // pressed again before the release showed: still held
        return;
    }
    if (!held && e.held && !e.shown) {
        e.releasePending = true;
        return;
    }
    // Setting the same state again must not renew the stamp, or a key held down would report Down
    // again.
    if (e.held == held) return;
    e.held = held;
    e.changedFrame = FrameOfChange();
    e.shown = false;
}

// At a frame's end: a press this frame showed counts as read; a release kept for it comes next frame.
void ShowEdge(Edge& e, bool stepped) noexcept {
    // A press stamped for the next frame has not been seen yet and must stay unread.
    if (!stepped || !e.held || e.changedFrame > Time::frameCount) return;
    e.shown = true;
    if (!e.releasePending) return;
    e.releasePending = false;
    e.held = false;
    e.changedFrame = Time::frameCount + 1;
}

bool Down(const Edge& e) noexcept { return e.held && e.changedFrame == Time::frameCount; }
bool Up(const Edge& e) noexcept { return !e.held && e.changedFrame == Time::frameCount; }

// 0 (the None slot, never set) for anything outside the key range.
std::size_t KeyIndex(KeyCode k) noexcept {
    // A negative value becomes a huge unsigned one here and so also falls back to slot 0.
    const auto i = static_cast<std::size_t>(k);
    return i < static_cast<std::size_t>(KeyCode::Count) ? i : 0;
}

// Call it only to change the touch, since it clears the shown flag. The pointer is into the packed
// array and may mean another touch once ended ones are removed.
Touch* FindTouch(int fingerId) noexcept {
    InputState& s = S();
    for (std::size_t i = 0; i < s.touchCount; ++i)
        if (s.touches[i].fingerId == fingerId) {
            s.touchShown[i] = false;  // found to be changed
            return &s.touches[i];
        }
    return nullptr;
}

bool Over(TouchPhase p) noexcept { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// Packs the list in place and keeps its order: Moved, Ended, Began becomes Moved, Began with count
// 2. With onlyShown, an ended touch that no stepped frame has shown stays.
void RemoveEnded(bool onlyShown) noexcept {
    InputState& s = S();
    std::size_t w = 0;
    for (std::size_t i = 0; i < s.touchCount; ++i) {
        if (Over(s.touches[i].phase) && (!onlyShown || s.touchShown[i])) continue;
        s.touches[w] = s.touches[i];
        s.touchShown[w++] = s.touchShown[i];
    }
    s.touchCount = w;
}

}  // namespace

int Input::touchCount() noexcept { return static_cast<int>(S().touchCount); }

Touch Input::GetTouch(int index) noexcept {
    const InputState& s = S();
    if (index < 0 || static_cast<std::size_t>(index) >= s.touchCount) return Touch{};
    return s.touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(KeyCode key) noexcept { return S().keys[KeyIndex(key)].held; }
bool Input::GetKeyDown(KeyCode key) noexcept { return Down(S().keys[KeyIndex(key)]); }
bool Input::GetKeyUp(KeyCode key) noexcept { return Up(S().keys[KeyIndex(key)]); }

bool Input::GetMouseButton(int b) noexcept {
    return b >= 0 && b < 3 && S().mouse[static_cast<std::size_t>(b)].held;
}
bool Input::GetMouseButtonDown(int b) noexcept {
    return b >= 0 && b < 3 && Down(S().mouse[static_cast<std::size_t>(b)]);
}
bool Input::GetMouseButtonUp(int b) noexcept {
    return b >= 0 && b < 3 && Up(S().mouse[static_cast<std::size_t>(b)]);
}
Vector2 Input::mousePosition() noexcept { return S().mousePosition; }

bool Input::anyPointerHeld() noexcept {
    const InputState& s = S();
    // Ended and canceled touches remain in the list until removed, so a non-zero count alone does
    // not mean a finger is down.
    for (std::size_t i = 0; i < s.touchCount; ++i)
        if (!Over(s.touches[i].phase)) return true;
    for (const Edge& e : s.mouse)
        if (e.held) return true;
    return false;
}

// A null list empties the state, whatever the count says.
void Input::SetTouches(const Touch* touches, std::size_t count) noexcept {
    InputState& s = S();
    if (!touches) count = 0;
    s.touchCount = count < kMaxTouches ? count : kMaxTouches;
    for (std::size_t i = 0; i < s.touchCount; ++i) {
        s.touches[i] = touches[i];
        s.touchShown[i] = false;
    }
}

void Input::SetTouch(const Touch& t) noexcept {
    InputState& s = S();
    if (Touch* existing = FindTouch(t.fingerId)) {
        *existing = t;
        return;
    }
    // When the list is full a new finger is ignored; known fingers were already updated above.
    if (s.touchCount < kMaxTouches) {
        s.touchShown[s.touchCount] = false;
        s.touches[s.touchCount++] = t;
    }
}

void Input::BeginTouch(int fingerId, Vector2 position) noexcept {
    SetTouch(Touch{fingerId, position, {}, TouchPhase::Began, 1});
}

void Input::MoveTouch(int fingerId, Vector2 position) noexcept {
    if (Touch* t = FindTouch(fingerId)) {
        // Must come before the position is overwritten: from x 5 to x 12 the delta is 7.
        t->deltaPosition = position - t->position;
        t->position = position;
        t->phase = TouchPhase::Moved;
    } else {
        // A move for an unknown finger starts a touch there, with phase Began and no delta.
        BeginTouch(fingerId, position);
    }
}

void Input::EndTouch(int fingerId) noexcept {
    if (Touch* t = FindTouch(fingerId)) {
        t->deltaPosition = {};
        t->phase = TouchPhase::Ended;
    }
}

void Input::RemoveEndedTouches() noexcept { RemoveEnded(false); }

void Input::RemoveShownEndedTouches() noexcept { RemoveEnded(true); }

void Input::ClearTouches() noexcept { S().touchCount = 0; }

void Input::SetKey(KeyCode key, bool held) noexcept {
    const std::size_t i = KeyIndex(key);
    // Keeps slot 0 unset, since queries for None and for keys out of range read it.
    if (i == 0) return;
    SetEdge(S().keys[i], held);
}

void Input::SetMouseButton(int b, bool held) noexcept {
    if (b < 0 || b >= 3) return;
    SetEdge(S().mouse[static_cast<std::size_t>(b)], held);
}

void Input::SetMousePosition(Vector2 p) noexcept { S().mousePosition = p; }

// Has to run before the frame count moves on, because the stamps are compared with it. With
// stepped false nothing changes, and a quick tap waits for a later frame.
void Input::EndFrame(bool stepped) noexcept {
    InputState& s = S();
    for (Edge& e : s.keys) ShowEdge(e, stepped);
    for (Edge& e : s.mouse) ShowEdge(e, stepped);
    if (stepped)
        for (std::size_t i = 0; i < s.touchCount; ++i) s.touchShown[i] = true;
}

void Input::Reset() noexcept { S() = InputState{}; }

}  // namespace eng
