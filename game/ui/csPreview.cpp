/*
 * Forwards starts, pauses and restarts to the attached stage, and falls back to m_bRunning when
 * Stage() gives none. Only the fallback paths write INSTANCE here; with a stage, claiming it is
 * left to the stage. Covering screens go through the static pair, which acts on whatever INSTANCE
 * holds at that moment.
 */
#include "game/ui/csPreview.h"

#include "engine/core/GameObject.h"
#include "game/state/csTeamloadout.h"
#include "game/ui/csNavigator.h"

void csPreview::OnDestroy() {
    // Another preview may have started since and taken INSTANCE over, so it is cleared only while
    // it still points here.
    if (INSTANCE.get() == this) INSTANCE = nullptr;
}

bool csPreview::PauseCovered() {
    csPreview* preview = INSTANCE.get();
    return preview != nullptr && preview->PausePreview();
}

void csPreview::RestartCovered(bool& paused) {
    const bool restart = paused;
    // Cleared even when there is no preview, so a second close with the same flag restarts
    // nothing.
    paused = false;
    if (csPreview* preview = INSTANCE.get(); restart && preview != nullptr) preview->RestartPreview();
}

csPreview* csPreview::Own(eng::Ref<csPreview>& slot, eng::GameObject* place) {
    if (csPreview* own = slot.get()) return own;
    if (place == nullptr) return nullptr;
    csPreview* made = csNavigator::CURRENT != nullptr ? csNavigator::CURRENT->CreatePreview(place) : nullptr;
    // Reached without a navigator as well as when it gives no preview, so a valid place still gets
    // one.
    if (made == nullptr) made = eng::GameObject::Create("Preview", place)->AddComponent<csPreview>();
    slot = made;
    return made;
}

void csPreview::SetStage(csPreviewStage* stage, eng::Component* owner) {
    m_pStage = owner != nullptr ? stage : nullptr;
    m_StageOwner = owner;
}

bool csPreview::PausePreview() {
    if (csPreviewStage* stage = Stage()) return stage->PauseStage();
    // Two pauses in a row answer true, then false, so only the first leads to a restart.
    const bool was = m_bRunning;
    m_bRunning = false;
    return was;
}

void csPreview::StartPreview(const csTeamloadout& team, float heroY) {
    // Recorded before the stage is asked, so both values are current with or without one.
    m_iPreviewspaceship = team.m_iSpaceshipid;
    m_fHeroY = heroY;
    if (csPreviewStage* stage = Stage()) {
        stage->StartTeamStage(team, heroY);
        return;
    }
    INSTANCE = this;
    m_bRunning = true;
}

void csPreview::RestartPreview(int32_t spaceshipindex, int32_t level,
                               const std::array<ZGS_MYOPERATOR, 4>& operators, const csTeamloadout& team) {
    m_iPreviewspaceship = team.m_iSpaceshipid;
    if (csPreviewStage* stage = Stage()) {
        stage->RestartTeamStage(spaceshipindex, level, operators, team);
        return;
    }
    INSTANCE = this;
    m_bRunning = true;
}
void csPreview::RestartPreview() {
    if (csPreviewStage* stage = Stage()) {
        stage->RestartStage();
        return;
    }
    INSTANCE = this;
    m_bRunning = true;
}

void csPreview::StartPreview(float height, bool strikerteam) {
    if (csPreviewStage* stage = Stage()) {
        stage->StartStage(height, strikerteam);
        return;
    }
    INSTANCE = this;
    m_bRunning = true;
}

std::optional<float> csPreview::HeroShortarmor() const {
    const csPreviewStage* stage = Stage();
    return stage != nullptr ? stage->HeroShortarmor() : std::nullopt;
}

bool csPreview::IsRunning() const {
    if (const csPreviewStage* stage = Stage()) return stage->StageRunning();
    return m_bRunning;
}
