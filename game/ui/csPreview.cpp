#include "game/ui/csPreview.h"

#include "game/state/csTeamloadout.h"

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

void csPreview::StartPreview(const csTeamloadout& team, float heroY) {
    m_iPreviewspaceship = team.m_iSpaceshipid;
    m_fHeroY = heroY;
    m_bRunning = true;
}
