// The client executable. Headless for now: it drives the engine loop at a
// fixed 1/60 s per frame. With --frames N it runs N frames without sleeping;
// without it, it runs until the game asks to quit or SIGINT/SIGTERM arrives,
// pacing frames to the wall clock.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/prefs/AppData.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop.store(true); }

struct Options {
  bool headless = true;
  long frames = -1;  // -1: until quit
};

bool ParseArgs(int argc, char** argv, Options& opt) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--frames") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "--frames needs a number\n");
        return false;
      }
      char* end = nullptr;
      const long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || n < 0) {
        std::fprintf(stderr, "--frames needs a number of 0 or more, got '%s'\n", argv[i]);
        return false;
      }
      opt.frames = n;
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: client [--headless] [--frames N]\n");
      std::exit(0);
    } else {
      std::fprintf(stderr, "unknown option '%s'\n", argv[i]);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, opt)) return 2;

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // A store that cannot be read is set aside and the run goes on with an empty one.
  eng::PlayerPrefs::Open(eng::AppData::Dir());

  constexpr float kFrame = 1.f / 60.f;
  if (opt.frames >= 0) {
    for (long i = 0; i < opt.frames && !eng::Application::quitRequested() && !g_stop.load(); ++i)
      eng::Loop::Tick(kFrame);
  } else {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto next = Clock::now();
    while (!eng::Application::quitRequested() && !g_stop.load()) {
      eng::Loop::Tick(kFrame);
      next += period;
      const auto now = Clock::now();
      if (next > now)
        std::this_thread::sleep_until(next);
      else
        next = now;  // fell behind: do not try to catch up in a burst
    }
  }
  eng::Application::NotifyQuit();
  eng::World::Reset();
  eng::PlayerPrefs::Close();
  return 0;
}
