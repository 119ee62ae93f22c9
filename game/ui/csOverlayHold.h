#pragma once

#include "engine/core/Ref.h"
#include "game/ui/csLoadingManager.h"

// Holds one show of the busy overlay and gives it back exactly once: on Release, or when the task
// holding it ends, however it ends (stopped with its screen too).
class csOverlayHold {
public:
    csOverlayHold() {
        if (csLoadingManager* lm = csLoadingManager::INSTANCE.get()) {
            m_Manager = lm;
            m_bHeld = lm->ShowLoadingView() != nullptr;
        }
    }
    ~csOverlayHold() { Release(); }
    csOverlayHold(const csOverlayHold&) = delete;
    csOverlayHold& operator=(const csOverlayHold&) = delete;
    void Release() {
        if (!m_bHeld) return;
        m_bHeld = false;
        if (csLoadingManager* lm = m_Manager.get()) lm->HideLoadingView();
    }

private:
    eng::Ref<csLoadingManager> m_Manager;
    bool m_bHeld = false;
};
