#include <cstdio>

#include "app/client/csWindowRun.h"

// Built where SDL2 or SDL2_ttf was missing at configure time.
WindowRunResult RunInWindow(const std::function<bool()>&, long, const std::atomic<bool>&, bool, csReplay*) {
    std::printf("no window: this client was built without SDL2 (run scripts/setup)\n");
    std::fflush(stdout);
    return WindowRunResult::NotBuilt;
}
