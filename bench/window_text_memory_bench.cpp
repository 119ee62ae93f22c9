// The window's memory over a long session: a popup opens N times, growing from a tenth of its size
// to its full size with its words on (each opening's words a size of their own, as different
// popups have), stays a while and closes; between openings a header stays on screen and the rest
// lasts long enough for the text cache to let go of what only the opening drew. Reported, after round 2
// and after the last round: the font faces open, the texts cached and the heap in use. A session
// that stays flat shows the same figures at both.
//   window_text_memory_bench [--benchmark_filter=...]   (SDL's offscreen driver: no display needed)

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "testkit/EngineTest.h"

namespace {

constexpr int kOpenFrames = 30, kShownFrames = 60;

struct Figures {
    double fonts = 0, texts = 0, heapBytes = 0;
};

Figures Measure(eng::SdlBackend& backend) {
    const struct mallinfo2 m = mallinfo2();
    return {static_cast<double>(backend.scene().texts().fontCount()),
            static_cast<double>(backend.scene().texts().size()), static_cast<double>(m.uordblks)};
}

void Frame(eng::SdlBackend& backend) {
    eng::Loop::Tick(1.f / 60.f);
    backend.Draw();
}

void OpenPopup(eng::SdlBackend& backend, eng::GameObject* canvas, int round) {
    eng::GameObject* popup = eng::GameObject::CreateUI("Popup", canvas);
    popup->rectTransform()->SetSizeDelta({600.f, 300.f});
    eng::Text* words = popup->AddComponent<eng::Text>();
    words->SetFontSize(20 + 2 * round);
    words->SetText("Mail received: " + std::to_string(round % 3) + " / 받은 우편");
    for (int f = 0; f < kOpenFrames; ++f) {
        const float s = 0.1f + 0.9f * static_cast<float>(f) / static_cast<float>(kOpenFrames - 1);
        popup->transform()->SetLocalScale({s, s, 1.f});
        Frame(backend);
    }
    for (int f = 0; f < kShownFrames; ++f) Frame(backend);
    eng::Destroy(popup);
    Frame(backend);
}

void BM_PopupOpenings(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int rounds = static_cast<int>(state.range(0));
    Figures second, last;
    for (auto _ : state) {
        testkit::ResetEngine();
        eng::SdlBackend backend;
        eng::SdlBackend::Options o;
        o.width = 640;
        o.height = 360;
        o.vsync = false;
        o.hidden = true;
        std::string error;
        if (!backend.Open(o, error) || !backend.scene().texts().hasFont()) {
            state.SkipWithError(("no window with a font: " + error).c_str());
            return;
        }
        eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::Look::Say(*canvas, eng::LookRole::Skip);
        eng::GameObject* header = eng::GameObject::CreateUI("Header", canvas);
        header->rectTransform()->SetSizeDelta({600.f, 60.f});
        header->rectTransform()->SetAnchoredPosition({0.f, 140.f});
        eng::Text* crystal = header->AddComponent<eng::Text>();
        crystal->SetFontSize(28);
        crystal->SetText("Crystal 1200");
        for (int r = 1; r <= rounds; ++r) {
            OpenPopup(backend, canvas, r);
            for (std::uint64_t f = 0; f < eng::SdlTextCache::kKeepFrames + 240; ++f) Frame(backend);
            if (r == 2) second = Measure(backend);
        }
        last = Measure(backend);
        testkit::ResetEngine();
        backend.Close();
    }
    state.counters["fonts_round2"] = second.fonts;
    state.counters["fonts_last"] = last.fonts;
    state.counters["texts_round2"] = second.texts;
    state.counters["texts_last"] = last.texts;
    state.counters["heap_MB_round2"] = second.heapBytes / 1e6;
    state.counters["heap_MB_last"] = last.heapBytes / 1e6;
}
BENCHMARK(BM_PopupOpenings)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
