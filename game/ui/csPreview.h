#pragma once
// The fleet team's battle preview as the screens see it: popups over the team screens pause it
// and start it again. The stage itself (the team's ship built as a battle builds it, a dummy
// enemy) belongs to the battle layer and sits on the same object behind csPreviewStage; without
// one the preview only keeps its running flag.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
}
class csTeamloadout;
// What the battle's preview stage does for the screens.
class csPreviewStage {
public:
    virtual ~csPreviewStage() = default;
    // Stops a running stage; true when there was a ship to stop (and to restart later).
    virtual bool PauseStage() = 0;
    // Builds the ship of the current team again and starts the stage at its last height.
    virtual void RestartStage() = 0;
    // The same at the given height, which later restarts keep; a striker team's ship is built as
    // a striker.
    virtual void StartStage(float height, bool strikerteam) = 0;
    // That team's ship (never as a striker) at that height, which later restarts keep.
    virtual void StartTeamStage(const csTeamloadout& team, float height) = 0;
    // The ship of that number and level with those operators and that team's parts and look, at
    // the last height; built as a striker while TEAM 2 or TEAM 3 is the current team.
    virtual void RestartTeamStage(int32_t spaceshipindex, int32_t level,
                                  const std::array<ZGS_MYOPERATOR, 4>& operators,
                                  const csTeamloadout& team) = 0;
    virtual bool StageRunning() const = 0;
    // The SHORTARMOR of the flying hero ship's main weapon, when there is a hero with one.
    virtual std::optional<float> HeroShortarmor() const { return std::nullopt; }
};

class csPreview : public eng::Component {
public:
    // The preview started last.
    inline static eng::Ref<csPreview> INSTANCE;

    // What a screen or popup covering the stage does: pause the preview started last when it
    // opens, keeping the answer; when it closes restart it only if that pause stopped a ship.
    static bool PauseCovered();
    static void RestartCovered(bool& paused);
    // A screen's own preview, made under `place` on first use (a screen made before the scene's
    // controller, the hub's team screen, gets it once the player opens it): the battle's stage
    // where the navigator gives one, else a preview that keeps its running flag only.
    static csPreview* Own(eng::Ref<csPreview>& slot, eng::GameObject* place);

    // Made is not started: a preview becomes INSTANCE when it starts, not when it wakes.
    void OnDestroy() override;

    // Stops the running preview; true when a preview ship was shown and has
    // been stopped, false when none was shown.
    virtual bool PausePreview();
    // Rebuilds the preview from the player's current team and starts it again.
    virtual void RestartPreview();
    // Rebuilds it from a team the caller made (a team screen's panel), at the last height; the
    // ship flies as a striker while TEAM 2 or TEAM 3 is the current team.
    void RestartPreview(int32_t spaceshipindex, int32_t level, const std::array<ZGS_MYOPERATOR, 4>& operators,
                        const csTeamloadout& team);
    // The owning screen's start: the current team's ship at that height (the hub passes -100 or
    // -1, the team screen -1), built as a striker when `strikerteam`.
    void StartPreview(float height, bool strikerteam = false);

    bool IsRunning() const;
    // What the team figures take of the preview's hero ship (none without a stage or a hero).
    std::optional<float> HeroShortarmor() const;
    bool ISPREVIEW() const { return IsRunning(); }

    // The stage behind this preview, a component of this object (none: the running flag only).
    void SetStage(csPreviewStage* stage, eng::Component* owner);

    // Sets the preview up with a given team (an arena team, another player's) and starts it, the
    // hero at height heroY.
    virtual void StartPreview(const csTeamloadout& team, float heroY);
    // Without a stage: what the last team start or restart asked for.
    int32_t m_iPreviewspaceship = 0;  // battleship key of that team
    float m_fHeroY = 0.f;

protected:
    bool m_bRunning = false;

private:
    csPreviewStage* Stage() const { return m_StageOwner ? m_pStage : nullptr; }
    csPreviewStage* m_pStage = nullptr;
    eng::Ref<eng::Component> m_StageOwner;  // m_pStage is read only while its owner lives
};
