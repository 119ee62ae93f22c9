#pragma once
// The client's frame loop in a window (--window): the engine ticks by the
// wall clock, the display paces the frames, and the run's steps go on as
// headless. Once the steps end, the window stays open for the person
// watching until it is closed.

#include <atomic>
#include <functional>

class csReplay;

// What the windowed run came to.
enum class WindowRunResult {
    Closed,     // the window was closed, the game quit, --frames ran out or a signal came
    NoDisplay,  // no window could be opened (its reason printed)
    NotBuilt,   // this build has no window backend
};

// afterFrame: the run's steps after each frame; false once they are over. frames >= 0 ends after
// that many frames; closeWhenDone ends the run with its steps (nobody watches a run that takes
// pictures). A fast replay (--fast, where nobody watches) runs its fixed frames one after another
// at the machine's pace, each once the requests on their way are answered, as headless.
WindowRunResult RunInWindow(const std::function<bool()>& afterFrame, long frames,
                            const std::atomic<bool>& stop, bool closeWhenDone = false,
                            csReplay* fast = nullptr);
