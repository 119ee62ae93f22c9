#pragma once
// The client's frame loop in a window (--window): the engine ticks by the
// wall clock, the game's frame-rate target paces the frames (the game's own
// vertical sync setting is followed), and the run's steps go on as headless. Once the steps end, the window
// stays open for the person watching until it is closed.

#include <atomic>
#include <functional>

// What the windowed run came to.
enum class WindowRunResult {
    Closed,     // the window was closed, the game quit, --frames ran out or a signal came
    NoDisplay,  // no window could be opened (its reason printed)
    NotBuilt,   // this build has no window backend
};

// A run that takes pictures has nobody watching: its frames are fixed 1/60 s steps, not paced,
// and only the frames a picture is asked of are drawn; `before` and `after` go round each step
// (the fast run's wait for answers and its clock).
struct WindowSteps {
    bool fixed = false;
    std::function<void()> before;
    std::function<void(float)> after;
};

// afterFrame: the run's steps after each frame; false once they are over. frames >= 0 ends after
// that many frames; closeWhenDone ends the run with its steps (nobody watches a run that takes
// pictures).
WindowRunResult RunInWindow(const std::function<bool()>& afterFrame, long frames,
                            const std::atomic<bool>& stop, bool closeWhenDone = false,
                            const WindowSteps& steps = {});
