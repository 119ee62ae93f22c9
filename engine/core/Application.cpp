/*
 * Keeps the focus, pause and quit flags together with three lists of registered callbacks in one
 * shared record reached through A(). A focus, pause or quit report goes to the live components
 * first and to the registered hooks second. Losing focus and quitting then save the player
 * preferences if they are open.
 */
#include "engine/core/Application.h"

#include <utility>
#include <vector>

#include "engine/core/CoreAccess.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"

namespace eng {

using detail::CoreAccess;

namespace {
struct AppState {
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    int nextId = 0;
    std::vector<std::pair<int, std::function<void(bool)>>> focus, pause;
    std::vector<std::pair<int, std::function<void()>>> quit;
};
// Created on first use and never freed, so the record can still be read during static teardown.
AppState& A() {
    static AppState* a = new AppState;
    return *a;
}

template <class List, class... Args>
void RunHooks(const List& list, Args... args) {
    // A hook removed by an earlier one in this round still runs, and one added waits for the next
    // report.
    auto copy = list;  // hooks may add or remove hooks
    for (auto& [id, fn] : copy)
        if (fn) fn(args...);
}
}  // namespace

void Application::SetFocus(bool hasFocus) {
    // Stored before anyone is told, so a callback that asks isFocused() gets the new value.
    A().focused = hasFocus;
    CoreAccess::ForEachLive([hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
    RunHooks(A().focus, hasFocus);
    Device::SetFocus(hasFocus);
    // The process may be killed while in the background.
    if (!hasFocus && PlayerPrefs::IsOpen()) PlayerPrefs::Save();
}

void Application::SetPause(bool paused) {
    A().paused = paused;
    CoreAccess::ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
    RunHooks(A().pause, paused);
}

void Application::NotifyQuit() {
    CoreAccess::ForEachLive([](Component* c) { c->OnApplicationQuit(); });
    RunHooks(A().quit);
    if (PlayerPrefs::IsOpen()) PlayerPrefs::Save();
}

void Application::Quit() { A().quitRequested = true; }
bool Application::quitRequested() noexcept { return A().quitRequested || Device::QuitRequested(); }
bool Application::isFocused() noexcept { return A().focused; }
bool Application::isPaused() noexcept { return A().paused; }

// One counter serves the three lists, so an id names one hook across them and RemoveHook needs no
// kind. Ids start at 1.
int Application::AddFocusHook(std::function<void(bool)> fn) {
    A().focus.emplace_back(++A().nextId, std::move(fn));
    return A().nextId;
}
int Application::AddPauseHook(std::function<void(bool)> fn) {
    A().pause.emplace_back(++A().nextId, std::move(fn));
    return A().nextId;
}
int Application::AddQuitHook(std::function<void()> fn) {
    A().quit.emplace_back(++A().nextId, std::move(fn));
    return A().nextId;
}

void Application::RemoveHook(int id) {
    auto drop = [id](auto& list) { std::erase_if(list, [id](const auto& e) { return e.first == id; }); };
    drop(A().focus);
    drop(A().pause);
    drop(A().quit);
}

// nextId keeps counting, so an id from before the reset cannot remove a hook added later.
void Application::Reset() {
    auto& a = A();
    a.focused = true;
    a.paused = false;
    a.quitRequested = false;
    Device::ClearQuit();
    a.focus.clear();
    a.pause.clear();
    a.quit.clear();
    targetFrameRate = 60;
    vSyncCount = 1;
}

}  // namespace eng
