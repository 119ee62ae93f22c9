#pragma once
// The fleet team's battle preview, as far as the framework needs it: popups
// over the fleet team screen pause it and start it again. The preview screen
// itself builds on this (ship figure, strikers, missiles).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class csTeamloadout;

class csPreview : public eng::Component {
public:
    inline static eng::Ref<csPreview> INSTANCE;

    void Awake() override;
    void OnDestroy() override;

    // Stops the running preview; true when a preview ship was shown and has
    // been stopped, false when none was shown.
    virtual bool PausePreview();
    // Rebuilds the preview from the player's current team and starts it again.
    virtual void RestartPreview();

    bool IsRunning() const { return m_bRunning; }

    // Sets the preview up with a given team (another player's, shown read-only) and starts it,
    // the hero at height heroY.
    virtual void StartPreview(const csTeamloadout& team, float heroY);
    int32_t m_iPreviewspaceship = 0;  // battleship key of the team started last
    float m_fHeroY = 0.f;

protected:
    bool m_bRunning = false;
};
