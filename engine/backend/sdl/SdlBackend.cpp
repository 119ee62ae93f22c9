#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/Look.h"

namespace eng {

namespace {

bool IsHiddenDriver(const char* name) {
    for (const char* d : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(name, d) == 0) return true;
    return false;
}

bool WaitsForDisplay(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

}  // namespace

SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open(const Options& o, std::string& error, std::string* warning) {
    Close();
    // Fingers come as finger events only; the mouse is the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    m_sdlStarted = true;
    // SDL falls back to drivers that show nothing; those only when asked for by name (tests).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && IsHiddenDriver(driver) && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        error = std::string("no display: set DISPLAY or WAYLAND_DISPLAY (SDL found only its ") + driver +
                " driver)";
        Close();
        return false;
    }
    const int w = o.width > 0 ? o.width : Screen::width();
    const int h = o.height > 0 ? o.height : Screen::height();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m_window) {
        error = std::string("no window: ") + SDL_GetError();
        Close();
        return false;
    }
    m_vsyncAllowed = o.vsync;
    m_vsyncAsked = vsyncWanted();
    m_renderer = SDL_CreateRenderer(m_window, -1, m_vsyncAsked ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        error = std::string("no renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    m_vsync = WaitsForDisplay(m_renderer);
    // The software renderer waits for the display unless told not to, whatever it was created with.
    if (m_vsync != m_vsyncAsked) SetVsync(m_vsyncAsked);
    // The game lays out for its screen size; the window shows it scaled to fit.
    Screen::SetResolution(w, h);
    SDL_RenderSetLogicalSize(m_renderer, w, h);
    std::string fontError;
    if (!m_scene.Open(m_renderer, fontError) && warning) *warning = fontError;
    // Screens are laid out with the font they are drawn in.
    if (m_scene.texts().hasFont())
        Look::SetMeasurer([this](std::string_view text, bool rich, float pixels, float maxWidth) {
            return m_scene.MeasureText(text, rich, pixels, maxWidth);
        });
    return true;
}

void SdlBackend::Close() {
    if (m_renderer) Look::SetMeasurer(nullptr);
    m_scene.Close();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_sdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // Nobody else uses SDL: let it free the rest (hints, its platform links) too.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    m_sdlStarted = false;
}

bool SdlBackend::PumpEvents() {
    if (!m_window) return false;
    m_input.BeginFrame();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (m_input.Handle(e)) m_scene.ToggleOverlay();
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                                   e.window.windowID == SDL_GetWindowID(m_window)))
            open = false;
    }
    return open;
}

void SdlBackend::Draw() {
    if (!m_renderer) return;
    m_scene.SetPressed(m_input.pressed());
    m_scene.Draw();
}

bool SdlBackend::vsyncWanted() const noexcept { return m_vsyncAllowed && Application::vSyncCount > 0; }

void SdlBackend::FollowVsync() {
    const bool wanted = vsyncWanted();
    if (!m_renderer || wanted == m_vsyncAsked) return;
    m_vsyncAsked = wanted;
    SetVsync(wanted);
}

void SdlBackend::SetVsync(bool on) {
    // A renderer that cannot change it keeps what it has; the frame loop's pace holds either way.
    SDL_RenderSetVSync(m_renderer, on ? 1 : 0);
    m_vsync = WaitsForDisplay(m_renderer);
}

void SdlBackend::Present() {
    if (!m_renderer) return;
    FollowVsync();
    SDL_RenderPresent(m_renderer);
}

void SdlBackend::Render() {
    Draw();
    Present();
}

bool SdlBackend::ReadPixels(std::vector<unsigned>& out, int& width, int& height) {
    if (!m_renderer || SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0) return false;
    out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4) == 0;
}

}  // namespace eng
