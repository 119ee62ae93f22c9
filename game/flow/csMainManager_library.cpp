// The library shortcut: the operator picker over the lobby.
#include "engine/core/GameObject.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csLibraryLinks.h"

// The keys are cleared here and not in the coroutine, so they are already off while it still waits
// for the lobby.
void csMainManager::GotoLibrary() {
    ClearRepeatKeys();
    StartCoroutine(CoGotoLibrary(), "CoGotoLibrary");
}

// Looks the lobby up again on each frame, as it may not exist yet, and waits without a time limit.
eng::Task csMainManager::CoGotoLibrary() {
    co_await eng::NextFrame();
    auto hubActive = [] {
        const csMainLobby* lobby = csMainLobby::INSTANCE.get();
        return lobby != nullptr && lobby->gameObject()->activeInHierarchy();
    };
    while (!hubActive()) co_await eng::NextFrame();
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    if (csOperatorSelectViewBase* picker = csOperatorSelectViewBase::Open(lobby->gameObject()))
        picker->InitOperatorSelectView(false, nullptr);
}
