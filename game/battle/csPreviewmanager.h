#pragma once
// The team battle preview's stage: in the lobby it stands in for the battle manager. The team's
// hero ship, built as a battle builds it, flies in place on the stage, fires at a dummy enemy and
// uses its active skill now and then. The screens reach it through the csPreview on its object.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/battle/csHeroManager.h"
#include "game/ui/csPreview.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng
class csMonster;

class csPreviewmanager : public csHeroManager, public csPreviewStage {
public:
    static constexpr float kEnemyDistance = 5000.f;

    // The stage started last.
    inline static eng::Ref<csPreviewmanager> INSTANCE;

    float m_fPreviewheight = 0.f;
    eng::Ref<csMonster> m_Previewenemy;
    eng::Ref<eng::Camera> m_Subcamera;
    eng::Ref<eng::GameObject> m_MissileManager;
    eng::Ref<csPreview> m_Preview;  // the screens' handle on this stage

    // Puts a csPreview on the object, backed by this stage.
    void Awake() override;
    // The missile container by name when none is set; the camera's strip of the screen.
    void Start() override;
    // Hidden: paused.
    void OnDisable() override;
    void OnDestroy() override;

    void StartPreview(float height) override;
    csCharacter* GetEnemy() override;
    bool StopPreview() override;
    eng::GameObject* MISSILEMANAGER() const override { return m_MissileManager.get(); }

    // False, changing nothing, without a hero ship; else the stage is cleared and stopped.
    bool PausePreview();
    // The current team, with striker flag false.
    void RestartPreview();
    // The current team at that height, built as a striker when `strikerteam`.
    void StartTeam(float height, bool strikerteam);
    // The given team, with striker flag = the current team index above 0.
    void RestartPreview(int32_t spaceshipindex, int32_t level, const csOwnedoperators& operators,
                        const csTeamloadout& team);
    bool ISPREVIEW() const { return m_lpHero.get() != nullptr; }

    // The camera's viewport for a canvas of that height.
    static eng::Rect Viewport(float canvasheight);

    bool PauseStage() override { return PausePreview(); }
    void RestartStage() override { RestartPreview(); }
    void StartStage(float height, bool strikerteam) override;
    void StartTeamStage(const csTeamloadout& team, float height) override;
    void RestartTeamStage(int32_t spaceshipindex, int32_t level,
                          const std::array<ZGS_MYOPERATOR, 4>& operators,
                          const csTeamloadout& team) override {
        RestartPreview(spaceshipindex, level, operators, team);
    }
    bool StageRunning() const override { return ISPREVIEW(); }
    std::optional<float> HeroShortarmor() const override;

private:
    void ClearMissiles();
    void RemoveEnemy();
};
