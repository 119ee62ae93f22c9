/*
 * Holds the screen's settings in one shared state that the static methods read and write. A
 * generation number lets users of the size notice a change by comparing it with the one they last
 * saw.
 */
#include "engine/render/Screen.h"

namespace eng {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 320.f;
    bool customSafeArea = false;
    Rect safeArea{};
    unsigned generation = 1;
};
ScreenState& TheScreen() noexcept {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() noexcept { return TheScreen().width; }
int Screen::height() noexcept { return TheScreen().height; }
float Screen::dpi() noexcept { return TheScreen().dpi; }

void Screen::SetResolution(int w, int h) {
    if (w < 1 || h < 1) return;
    ScreenState& s = TheScreen();
    // Setting the same size again must not raise the generation, or canvases would refit for
    // nothing.
    if (s.width == w && s.height == h) return;
    s.width = w;
    s.height = h;
    ++s.generation;
}

void Screen::SetDpi(float d) noexcept {
    if (d > 0.f) TheScreen().dpi = d;
}

Rect Screen::safeArea() noexcept {
    const ScreenState& s = TheScreen();
    if (s.customSafeArea) return s.safeArea;
    return {0.f, 0.f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(Rect r) noexcept {
    TheScreen().safeArea = r;
    // From here on a size change no longer alters the safe area, until Reset.
    TheScreen().customSafeArea = true;
}

unsigned Screen::generation() noexcept { return TheScreen().generation; }

void Screen::Reset() noexcept {
    const unsigned gen = TheScreen().generation;
    TheScreen() = ScreenState{};
    // The count goes on through a reset; starting again at 1 could match a number someone still
    // holds.
    TheScreen().generation = gen + 1;
    sleepTimeout = -2;
}

}  // namespace eng
