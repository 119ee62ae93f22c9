#pragma once
// Window events to the engine: the mouse and fingers become Input state and
// the event system's pointer events (so buttons click through the UI ray
// cast); the left mouse button held is a touch as well (finger id -1), so the
// mouse does what a finger does. Keys become Input keys (Escape is the back key), the window's focus
// goes to Application::SetFocus and closing it to Application::Quit.
// Positions are engine screen pixels: (0, 0) at the lower left of the
// logical screen, whatever the window's size.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace eng {

class GameObject;

class SdlInput {
public:
    // Before the frame's events: drops fingers whose end a frame has shown.
    void BeginFrame();
    // One event. Returns true when it was the overlay key being pressed.
    bool Handle(const SDL_Event& e);

    // The UI object under the pointer that is held now (buttons show it pressed).
    GameObject* pressed() const noexcept { return m_pressed.get(); }

    // Key the debug overlay toggles on.
    static constexpr int kOverlayKey = 0x4000003C;  // SDLK_F3

    // Engine screen pixel of a logical pixel from an event (SDL maps window pixels to those).
    Vector2 ToScreen(float windowX, float windowY) const;

private:
    struct Finger {
        std::int64_t sdlId = 0;
        int id = -1;  // -1: free slot
    };
    int FingerId(std::int64_t sdlId, bool create);
    void ReleaseFinger(std::int64_t sdlId);
    Vector2 FingerToScreen(float nx, float ny) const;

    Finger m_fingers[Input::kMaxTouches];
    Ref<GameObject> m_pressed;
    int m_pressedPointer = -2;
    bool m_mouseHeld = false;
};

}  // namespace eng
