#pragma once
// The healer ship: a monster that does not fight. It holds, then flies across
// the field along its way; shot down it leaves an HP pickup that heals the
// player, and at the end of its way it leaves the battle without one.
#include <cstdint>

#include "engine/core/Task.h"
#include "game/battle/csMonster.h"

class csHealer : public csMonster {
public:
    static constexpr float kHoldtime = 2.f;  // seconds before it sets off

    bool m_bDrophp = false;  // its HP pickup is dropped

    using csMonster::REGEN;

    void Start() override;
    eng::Task CoKnockback(eng::Vector2 direction, float distance) override;
    // Only the amount counts: no armour, no knock-back, no critical.
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t flag,
                bool altNumber) override;
    bool IsHealer() const override { return true; }
    // Told to re-enter, a healer leaves the battle and drops its pickup.
    void REGEN(bool value) override;

    // Flies 6 x the way's x scale in `traveltime` seconds after its hold.
    void InitHealer(int32_t traveltime, const eng::GameObject* way, int32_t level);
    // Acts only while the battle clock runs, and once.
    void Dead(bool killed, csCharacter* killer);
    eng::Task CoHealermove();
};
