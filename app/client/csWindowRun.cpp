#include "app/client/csWindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/client/csScreenshots.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"

namespace {
constexpr float kFixedStep = 1.f / 60.f;
}  // namespace

WindowRunResult RunInWindow(const std::function<bool()>& afterFrame, long frames,
                            const std::atomic<bool>& stop, bool closeWhenDone, const WindowSteps& steps) {
    eng::SdlBackend backend;
    eng::SdlBackend::Options options;
    std::string error, warning;
    if (!backend.Open(options, error, &warning)) {
        std::printf("%s\n", error.c_str());
        std::fflush(stdout);
        return WindowRunResult::NoDisplay;
    }
    if (!warning.empty()) std::fprintf(stderr, "%s: labels are not drawn\n", warning.c_str());

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    bool stepping = true;
    std::vector<unsigned> pixels;
    std::vector<eng::DrawnWords> words;
    int width = 0, height = 0;
    // Draws a frame; a picture asked for is saved with the words drawn in it.
    auto drawAndSave = [&](bool reportFailure) {
        screenshots::PassOthers();
        const bool picture = screenshots::Pending();
        words.clear();
        if (picture) backend.scene().SetWordLog(&words);
        backend.Draw();
        backend.scene().SetWordLog(nullptr);
        if (!picture) return;
        const std::string path = screenshots::TakePending();
        std::string error;
        if (backend.ReadPixels(pixels, width, height) &&
            screenshots::WritePng(path, pixels, width, height, error) &&
            screenshots::WriteWords(path, words, error)) {
            screenshots::CountWritten();
        } else if (reportFailure) {
            std::fprintf(stderr, "screenshot not written: %s\n",
                         error.empty() ? path.c_str() : error.c_str());
        }
    };
    for (long i = 0; (frames < 0 || i < frames) && !eng::Application::quitRequested() && !stop.load(); ++i) {
        if (!backend.PumpEvents()) break;
        const auto now = Clock::now();
        // A stall (a dragged window, a debugger) counts as one long frame, not a burst of them.
        const float dt =
            steps.fixed ? kFixedStep : std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
        last = now;
        if (steps.before) steps.before();
        eng::Loop::Tick(dt);
        if (steps.after) steps.after(dt);
        const float step = std::chrono::duration<float>(Clock::now() - now).count();
        if (stepping && !afterFrame()) {
            stepping = false;
            if (closeWhenDone) {
                drawAndSave(false);
                break;
            }
            std::printf("the run is over: close the window to end\n");
            std::fflush(stdout);
        }
        backend.scene().SetTimes(dt, step);
        if (steps.fixed) {
            // Nobody watches: a frame is drawn only for its picture.
            screenshots::PassOthers();
            if (screenshots::Pending()) {
                drawAndSave(true);
                backend.Present();
            }
            continue;
        }
        drawAndSave(true);
        backend.Present();
        // The game's frame-rate target paces a person's frames: the game turns the display's
        // vertical sync off, and where it is on (or a display is faster) this caps them all the
        // same. The wait sleeps: a frame never spins a core.
        const int rate = eng::Application::targetFrameRate > 0 ? eng::Application::targetFrameRate : 60;
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        const auto after = Clock::now();
        if (next > after)
            std::this_thread::sleep_until(next);
        else
            next = after;  // fell behind: no burst to catch up
    }
    return WindowRunResult::Closed;
}
