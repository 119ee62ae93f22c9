#pragma once
// The windowed backend: a window of the screen's reference size, scaled to
// fit when resized, its events fed to the engine and the scene drawn into it.
// Sound stays silent: only video is started, the audio recorders keep
// working as headless.
//   Open, then per frame: PumpEvents, Loop::Tick, Render.

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlSceneRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class SdlBackend {
public:
    struct Options {
        std::string title = "client";
        int width = 0, height = 0;  // <= 0: the engine screen's size
        // Presenting waits for the display as the game's Application::vSyncCount says; false: never
        // (tests that read frames back).
        bool vsync = true;
        bool hidden = false;
    };

    SdlBackend() = default;
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False with the reason when no window can be had (no display, most often).
    // A missing font is not fatal: `warning` says so and labels are left out.
    bool Open(const Options& options, std::string& error, std::string* warning = nullptr);
    void Close();
    bool isOpen() const noexcept { return m_window != nullptr; }

    // The events since the last call; false once the window was closed.
    bool PumpEvents();
    // Draws the scene (and the overlay when on) and shows it.
    void Render();
    // Draws without showing: what a test reads back.
    void Draw();
    // Shows what Draw drew, waiting for the display when vertical sync is on. The game's setting
    // is followed first: a change of Application::vSyncCount takes effect here.
    void Present();
    // The drawn frame as 0xAARRGGBB, row by row from the top; false on failure.
    bool ReadPixels(std::vector<unsigned>& out, int& width, int& height);

    // True when presenting waits for the display.
    bool vsync() const noexcept { return m_vsync; }
    // What the game's setting asks of the display now (the options allowing).
    bool vsyncWanted() const noexcept;

    SdlInput& input() noexcept { return m_input; }
    SdlSceneRenderer& scene() noexcept { return m_scene; }
    SDL_Renderer* renderer() const noexcept { return m_renderer; }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SdlInput m_input;
    SdlSceneRenderer m_scene;
    // Sets the renderer's vertical sync to what the game asks, when that changed.
    void FollowVsync();
    // Asks the renderer for vertical sync on or off and reads back whether it waits for the display.
    void SetVsync(bool on);

    bool m_vsync = false;
    bool m_vsyncAllowed = true;
    bool m_vsyncAsked = false;
    bool m_sdlStarted = false;
};

}  // namespace eng
