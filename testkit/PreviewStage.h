#pragma once
// Test-only: a team preview stage that keeps the ship it flies, built by the rules the battle's
// stage follows (no ship without a spaceship number or a weapon-slot operator; a restart from a
// given team flies a striker while TEAM 2 or TEAM 3 is the current team), so a team screen's test
// reads which units took off rather than a flag.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"
#include "game/ui/csPreview.h"

namespace testkit {

class PreviewStage : public eng::Component, public csPreviewStage {
public:
    struct Flight {
        int32_t spaceshipindex = 0;
        int32_t level = 0;
        int32_t battleship = 0;  // the ship record's own number
        std::array<int32_t, 4> operators{};
        std::array<int32_t, 4> parts{};
        std::u16string skinrank;  // the look it wears
        int32_t skinindex = 0;
        bool striker = false;
    };

    // A preview object with this stage behind its csPreview (started: the preview started last),
    // under `parent` when one is given (a screen's own stage, as a navigator makes it).
    static PreviewStage* Make(const std::string& name = "Preview", eng::GameObject* parent = nullptr) {
        eng::GameObject* obj = eng::GameObject::Create(name, parent);
        auto* stage = obj->AddComponent<PreviewStage>();
        auto* preview = obj->AddComponent<csPreview>();
        preview->SetStage(stage, stage);
        stage->preview = preview;
        return stage;
    }

    // The ship flying now; none when nothing flies.
    std::optional<Flight> ship;
    float height = 0.f;
    int builds = 0;
    csPreview* preview = nullptr;

    bool PauseStage() override {
        const bool was = ship.has_value();
        ship.reset();
        return was;
    }
    void RestartStage() override { FlyCurrent(height, false); }
    void StartStage(float h, bool strikerteam) override { FlyCurrent(h, strikerteam); }
    void StartTeamStage(const csTeamloadout& team, float h) override {
        height = h;
        Fly(team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel, team.m_Operators, team, false);
    }
    void RestartTeamStage(int32_t spaceshipindex, int32_t level,
                          const std::array<ZGS_MYOPERATOR, 4>& operators,
                          const csTeamloadout& team) override {
        const csUserManager* um = csUserManager::INSTANCE.get();
        Fly(spaceshipindex, level, operators, team, um != nullptr && um->m_iMyteamindex > 0);
    }
    bool StageRunning() const override { return ship.has_value(); }

private:
    void FlyCurrent(float h, bool strikerteam) {
        height = h;
        csUserManager* um = csUserManager::INSTANCE.get();
        if (um == nullptr) {
            Fly(0, 0, {}, csTeamloadout(), false);
            return;
        }
        const csTeamloadout team = um->MYTEAM();
        Fly(team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel, team.m_Operators, team,
            strikerteam);
    }
    void Fly(int32_t spaceshipindex, int32_t level, const std::array<ZGS_MYOPERATOR, 4>& operators,
             const csTeamloadout& team, bool strikerteam) {
        ++builds;
        ship.reset();
        if (preview != nullptr) csPreview::INSTANCE = preview;
        if (spaceshipindex == 0 || operators[0].m_iUniqindex == 0) return;
        Flight f;
        f.spaceshipindex = spaceshipindex;
        f.level = level;
        f.battleship = team.m_Spaceship.m_iUniqindex;
        for (size_t j = 0; j < 4; ++j) {
            f.operators[j] = operators[j].m_iUniqindex;
            f.parts[j] = team.m_Parts[j].m_iUniqindex;
        }
        f.skinrank = team.m_strSkinrank;
        f.skinindex = team.m_iSkinindex;
        f.striker = strikerteam;
        ship = f;
    }
};

}  // namespace testkit
