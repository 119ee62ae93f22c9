#pragma once
// The screen (or window) the game draws to. Headless it is a setting:
// 1280 x 720 pixels unless a test or the backend says otherwise.

#include "engine/core/Transform.h"

namespace eng {

class Screen {
public:
    static int width() noexcept;
    static int height() noexcept;
    static float dpi() noexcept;
    // Sizes below 1 are refused.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi) noexcept;
    // Part of the screen not covered by notches and bars (the whole screen by default).
    static Rect safeArea() noexcept;
    static void SetSafeArea(Rect r) noexcept;

    // Sleep time-out setting the game writes (-1: never sleep).
    static inline int sleepTimeout = -2;

    // Changes every time the size changes (canvases refit on a new value).
    static unsigned generation() noexcept;

    static void Reset() noexcept;
};

}  // namespace eng
