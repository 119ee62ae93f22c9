#pragma once
// A striker: a whole hero built from another fleet team, flying in one of the
// hero's two striker slots. It stays out until destroyed; its destruction
// starts its slot's cool-down, after which the player may call it out again.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/battle/csHero.h"

class csNewstriker : public csHero {
public:
    float m_fShowtime = 0;            // play time granted at each call-out: the ship rank's STRIKERSHOWTIME
    float m_fPlaytime = 0;            // PLAYTIME: of the current call-out, 0 while hidden
    bool m_bIsplay = false;           // ISPLAY: the striker is out
    eng::Ref<csHero> m_lpParenthero;  // the hero whose slot holds it
    float m_fCooltime = 0;            // STRIKERCOOLTIME: cool-down after destruction, the ship rank's

    using csHero::ShowStriker;

    void InitHero(const csTeamloadout* team, eng::GameObject* manager, bool preview, int32_t side,
                  const csShipequips& shipequips, std::array<float, 6>& extrastats, std::string_view name,
                  bool copy) override;

    // The call-out; the position is not read. Fresh restores HP and magazine; otherwise only a
    // striker that is out is shown again.
    void ShowStriker(eng::Vector3 position, bool fresh);
    // A wave starts: a striker that is out is shown again.
    void ShowStriker();
    void HideStriker(bool hide);
    void Restartgame(bool inplay, float playtime);

    bool Dead(bool copy, csCharacter* attacker) override;
    bool DeadMonsterforCheckcollision(eng::Transform* zone, bool selfdestruct, csCharacter* killer) override;

    bool ISSTRIKER() const override { return true; }
    bool ISPLAY() const { return m_bIsplay; }
    float PLAYTIME() const { return m_fPlaytime; }
    float STRIKERCOOLTIME() const { return m_fCooltime; }

    eng::Task CoShowStriker();

protected:
    // ---- the circling movement around the hero, which comes with the striker movement work ----
    // Adds the circling movement component to the striker's object.
    virtual void AddCirclemove() {}
    // Starts circling the hero's object.
    virtual void StartCirclemove(eng::GameObject* /*hero*/) {}

    friend class csHero;  // AddStriker adds the circling movement
};
