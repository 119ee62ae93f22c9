#include "game/ui/csPreview.h"

void csPreview::Awake() { INSTANCE = this; }

void csPreview::OnDestroy() {
    if (INSTANCE.get() == this) INSTANCE = nullptr;
}

bool csPreview::PausePreview() {
    const bool was = m_bRunning;
    m_bRunning = false;
    return was;
}

void csPreview::RestartPreview() { m_bRunning = true; }
