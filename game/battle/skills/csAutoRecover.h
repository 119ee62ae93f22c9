#pragma once
// AUTORECOVERY: after a quiet spell without damage the hero heals in ticks,
// once a second, then rests before waiting again.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillmissile.h"

class csAutoRecover : public csPassivecomponent {
public:
    static constexpr int32_t kWaiting = 0, kHealing = 1, kResting = 2;

    float m_fHeal = 0;  // per tick
    float m_fTimer = 0;
    int32_t m_iState = kWaiting;
    int32_t m_iTick = 0;
    eng::Ref<eng::GameObject> m_objEffect;
    float m_fResttime = 0;
    float m_fWaittime = 0;

    void InitAutoRecover(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                         float heal, const csSkillvalues::Acts* acts);
    // One physics step; the hero calls it.
    void RecoverUpdate();
    // The hero took damage: a wait starts over.
    void Damaged();

private:
    void ShowEffect(bool on);
};
