/*
 * Turns SDL events into engine input. Handle takes one event at a time, converts its position to
 * screen coordinates with y pointing up, then updates the polled state in Input before notifying
 * EventSystem. The left mouse button and fingers follow the same begin, move, end path, told apart
 * by pointer id. The object pressed first is kept in m_pressed, with its pointer in
 * m_pressedPointer, until that pointer lifts.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {

// Finger ids are slot indices from 0 up, so -1 can't collide with one. FingerId also returns -1
// for "no slot", which is why the finger cases test for a negative id before using it.
constexpr int kMousePointer = -1;  // its pointer id and its finger id

// On false, out is left as it was. Several SDL keys may share one engine key: Android's back
// button arrives as SDLK_AC_BACK and counts as Escape.
bool KeyOf(SDL_Keycode k, KeyCode& out) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out = KeyCode::Escape;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = KeyCode::Return;
            return true;
        case SDLK_SPACE:
            out = KeyCode::Space;
            return true;
        case SDLK_BACKSPACE:
            out = KeyCode::Backspace;
            return true;
        case SDLK_TAB:
            out = KeyCode::Tab;
            return true;
        case SDLK_UP:
            out = KeyCode::UpArrow;
            return true;
        case SDLK_DOWN:
            out = KeyCode::DownArrow;
            return true;
        case SDLK_LEFT:
            out = KeyCode::LeftArrow;
            return true;
        case SDLK_RIGHT:
            out = KeyCode::RightArrow;
            return true;
        default:
            return false;
    }
}

// SDL's buttons (1 left, 2 middle, 3 right) as the engine numbers them.
int ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Handle compares kOverlayKey directly with SDL key codes, so the build stops if the two ever
// differ.
static_assert(SdlInput::kOverlayKey == SDLK_F3);

// Flips y from top-down to bottom-up: with a height of 720, a y of 100 becomes 620.
Vector2 SdlInput::ToScreen(float x, float y) const {
    // With a logical size set, SDL hands mouse positions in logical pixels already.
    return {x, static_cast<float>(Screen::height()) - y};
}

// On a 1280 by 720 screen, (0.25, 0.25) becomes (320, 540).
Vector2 SdlInput::FingerToScreen(float nx, float ny) const {
    // Finger positions are fractions of the (logical) screen, top down.
    return {nx * static_cast<float>(Screen::width()), (1.f - ny) * static_cast<float>(Screen::height())};
}

// Maps SDL's arbitrary finger id to a small stable one, the index of its slot in m_fingers. A
// negative id marks a free slot, whose sdlId may be stale and is not compared. The whole table is
// searched before a slot is claimed, so a known finger can't get a second one. If fingers 0 and 1
// are down and 0 lifts, the next new finger gets 0 while the other keeps 1.
int SdlInput::FingerId(std::int64_t sdlId, bool create) {
    for (int i = 0; i < static_cast<int>(Input::kMaxTouches); ++i)
        if (m_fingers[i].id >= 0 && m_fingers[i].sdlId == sdlId) return m_fingers[i].id;
    if (!create) return -1;
    for (int i = 0; i < static_cast<int>(Input::kMaxTouches); ++i) {
        if (m_fingers[i].id < 0) {
            m_fingers[i] = {sdlId, i};
            return i;
        }
    }
    return -1;  // more fingers than the engine keeps: this one is ignored
}

void SdlInput::ReleaseFinger(std::int64_t sdlId) {
    for (Finger& f : m_fingers)
        if (f.id >= 0 && f.sdlId == sdlId) f.id = -1;
}

void SdlInput::BeginFrame() { Input::RemoveShownEndedTouches(); }

// Returns true only when the overlay key goes down; every other event, handled or not, gives
// false.
bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // the finger events carry it
            const int b = ButtonOf(e.button.button);
            if (b < 0) return false;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Input::SetMousePosition(p);
            Input::SetMouseButton(b, down);
            // The other buttons only update the polled state; they start no touch and send no
            // pointer events.
            if (b != 0) return false;
            // m_mouseHeld keeps begin and end paired: a repeated down starts no second touch, and
            // an up without a down ends none.
            if (down && !m_mouseHeld) {
                m_mouseHeld = true;
                // The mouse is a finger too: what reads touches (the stick, drags) sees it.
                Input::BeginTouch(kMousePointer, p);
                EventSystem::PointerDown(p, kMousePointer);
                // The first pointer to hit something owns m_pressed; later ones leave it alone
                // until it is null again.
                if (!m_pressed) {
                    m_pressed = EventSystem::RaycastAt(p);
                    m_pressedPointer = kMousePointer;
                }
            } else if (!down && m_mouseHeld) {
                m_mouseHeld = false;
                // Moved first, so that the touch ends at the release position even if no motion
                // event preceded it.
                Input::MoveTouch(kMousePointer, p);
                Input::EndTouch(kMousePointer);
                EventSystem::PointerUp(p, kMousePointer);
                if (m_pressedPointer == kMousePointer) m_pressed = nullptr;
            }
            return false;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            const Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::SetMousePosition(p);
            if (m_mouseHeld) {
                Input::MoveTouch(kMousePointer, p);
                EventSystem::PointerDrag(p, kMousePointer);
            }
            return false;
        }
        case SDL_FINGERDOWN: {
            // Only a down event may claim a slot. A finger turned away here stays ignored for its
            // motion and up events, even if a slot frees meanwhile.
            const int id = FingerId(static_cast<std::int64_t>(e.tfinger.fingerId), true);
            if (id < 0) return false;
            const Vector2 p = FingerToScreen(e.tfinger.x, e.tfinger.y);
            Input::BeginTouch(id, p);
            EventSystem::PointerDown(p, id);
            if (!m_pressed) {
                m_pressed = EventSystem::RaycastAt(p);
                m_pressedPointer = id;
            }
            return false;
        }
        case SDL_FINGERMOTION: {
            const int id = FingerId(static_cast<std::int64_t>(e.tfinger.fingerId), false);
            if (id < 0) return false;
            const Vector2 p = FingerToScreen(e.tfinger.x, e.tfinger.y);
            Input::MoveTouch(id, p);
            EventSystem::PointerDrag(p, id);
            return false;
        }
        case SDL_FINGERUP: {
            const int id = FingerId(static_cast<std::int64_t>(e.tfinger.fingerId), false);
            if (id < 0) return false;
            const Vector2 p = FingerToScreen(e.tfinger.x, e.tfinger.y);
            Input::MoveTouch(id, p);
            Input::EndTouch(id);
            EventSystem::PointerUp(p, id);
            // The slot is freed last, once the touch has ended under its id; the local id remains
            // valid for the check below.
            ReleaseFinger(static_cast<std::int64_t>(e.tfinger.fingerId));
            if (m_pressedPointer == id) m_pressed = nullptr;
            return false;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key counts as one press, for Backspace and
            // Return too.
            if (e.key.repeat) return false;
            const bool down = e.type == SDL_KEYDOWN;
            // The overlay key never reaches Input; its release is swallowed with false.
            if (e.key.keysym.sym == kOverlayKey) return down;
            KeyCode k = KeyCode::None;
            if (KeyOf(e.key.keysym.sym, k)) Input::SetKey(k, down);
            // The entry a press focused takes the editing keys as it takes the text typed.
            if (down && e.key.keysym.sym == SDLK_BACKSPACE) EventSystem::TypeBackspace();
            // SDL sends no text event for these keys, so the newline is supplied here.
            if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                EventSystem::TypeText("\n");
            return false;
        }
        case SDL_TEXTINPUT:
            EventSystem::TypeText(e.text.text);
            return false;
        case SDL_WINDOWEVENT:
            // SetFocus is called only on a change, so a repeated window event has no effect.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !Application::isFocused())
                Application::SetFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && Application::isFocused())
                Application::SetFocus(false);
            return false;
        case SDL_QUIT:
            Application::Quit();
            return false;
        default:
            return false;
    }
}

}  // namespace eng
