#pragma once
// The window backend for a test: SDL's offscreen driver with its software renderer by default, or,
// with WEX_TEST_RENDERER=gl (under a virtual X display), the X11 driver with its GL renderer; the
// drawn frame read back in window pixels (y down from the top).
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"

namespace testkit {

struct WindowTest {
    eng::SdlBackend backend;
    std::string error;
    std::vector<unsigned> px;
    int w = 0, h = 0;

    static bool UsesGl() {
        const char* r = std::getenv("WEX_TEST_RENDERER");
        return r && std::strcmp(r, "gl") == 0;
    }
    bool Open() {
        if (UsesGl()) {
            setenv("SDL_VIDEODRIVER", "x11", 1);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        } else {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        eng::SdlBackend::Options o;
        o.vsync = false;
        // A virtual display on a loaded machine now and then refuses a connection for a moment
        // (each test opens its own): try again while it says so, for a few seconds at most.
        for (int tries = 0;; ++tries) {
            if (backend.Open(o, error)) return true;
            if (!UsesGl() || tries >= 50 || error.find("x11 not available") == std::string::npos)
                return false;
            SDL_Delay(100);
        }
    }
    void Close() { backend.Close(); }
    // Draws a frame and reads it back.
    bool Draw() {
        backend.Draw();
        return backend.ReadPixels(px, w, h);
    }
    unsigned At(int x, int y) const {
        return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    }
    // Pixels of [x0, x1) x [y0, y1) that stand out from the box's commonest colour (its background).
    int InkedAgainstSurroundings(int x0, int y0, int x1, int y1) const {
        x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w), y1 = std::min(y1, h);
        if (x1 <= x0 || y1 <= y0) return 0;
        std::map<unsigned, int> counts;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ++counts[At(x, y) & 0xFFFFFFu];
        unsigned back = 0;
        int most = -1;
        for (const auto& [c, n] : counts)
            if (n > most) most = n, back = c;
        auto channel = [](unsigned v, int s) { return static_cast<int>((v >> s) & 255u); };
        int inked = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned v = At(x, y);
                const int d = std::abs(channel(v, 16) - channel(back, 16)) +
                              std::abs(channel(v, 8) - channel(back, 8)) +
                              std::abs(channel(v, 0) - channel(back, 0));
                inked += d > 90 ? 1 : 0;
            }
        return inked;
    }
    // The share of the frame's pixels that differ from its commonest colour.
    double NonBackgroundShare() const {
        const int inked = InkedAgainstSurroundings(0, 0, w, h);
        return w > 0 && h > 0 ? static_cast<double>(inked) / (static_cast<double>(w) * h) : 0.0;
    }
};

}  // namespace testkit
