#include "app/client/csWindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/client/csReplay.h"
#include "app/client/csScreenshots.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"

WindowRunResult RunInWindow(const std::function<bool()>& afterFrame, long frames,
                            const std::atomic<bool>& stop, bool closeWhenDone, csReplay* fast) {
    if (fast != nullptr && !fast->Fast()) fast = nullptr;
    constexpr float kFastFrame = 1.f / 60.f;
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
    constexpr auto kShowEvery = std::chrono::milliseconds(100);
    auto shown = last - kShowEvery;
    std::vector<unsigned> pixels;
    std::vector<eng::DrawnWords> words;
    int width = 0, height = 0;
    // Draws a frame; a picture asked for is saved with the words drawn in it.
    auto drawAndSave = [&](bool reportFailure) {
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
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
        last = now;
        if (fast != nullptr) {
            fast->BeforeFrame();
            eng::Loop::Tick(kFastFrame);
            fast->AfterFrame(kFastFrame);
        } else {
            eng::Loop::Tick(dt);
        }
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
        // A fast run's steps take no pause, and its frames are drawn only for a picture asked for
        // or now and then to show how far it got: drawing is most of a frame's cost, and nothing
        // the run does depends on it. The window left open after them is paced again.
        if (fast != nullptr && stepping) {
            if (!screenshots::Pending() && Clock::now() - shown < kShowEvery) continue;
            drawAndSave(true);
            backend.Present();
            shown = Clock::now();
            continue;
        }
        drawAndSave(true);
        backend.Present();
        // The display's vertical sync paces the frames; where presenting does not wait for it
        // (no sync, a hidden window, a faster display), the game's frame rate caps them.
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
