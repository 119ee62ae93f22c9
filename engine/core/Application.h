#pragma once
// Application-wide state and events. The platform layer (or a test) reports
// focus, pause and quit here; each is sent to every component of every object
// active in the hierarchy, then to the registered hooks.

#include <functional>

namespace eng {

class Application {
public:
    static void SetFocus(bool hasFocus);
    static void SetPause(bool paused);
    // Sends OnApplicationQuit and runs the quit hooks (the app does this once on exit).
    static void NotifyQuit();

    // Asks the app loop to stop; it reads quitRequested() after each frame.
    static void Quit();
    static bool quitRequested() noexcept;

    static bool isFocused() noexcept;
    static bool isPaused() noexcept;

    // Setting the game writes; the windowed app paces to it (<= 0: 60).
    static inline int targetFrameRate = 60;
    // Setting the game writes: how many display refreshes a shown frame waits for; 0 waits for
    // none (vertical sync off) and leaves the pace to targetFrameRate. The window follows it.
    static inline int vSyncCount = 1;

    static int AddFocusHook(std::function<void(bool)> fn);
    static int AddPauseHook(std::function<void(bool)> fn);
    static int AddQuitHook(std::function<void()> fn);
    static void RemoveHook(int id);

    // Clears the flags and hooks (tests).
    static void Reset();
};

}  // namespace eng
