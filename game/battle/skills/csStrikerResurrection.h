#pragma once
// Revives the hero at its first fatal hit after a call-out with ATTACKDATA1 of
// its total HP and a short shield; the next revival waits for (int)ATTACKDATA2
// wave starts.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csStrikerResurrection : public csStrikerskill {
public:
    static constexpr float kShieldPer = 100.f, kShieldTime = 1.5f, kEffectLife = 2.f;
    static constexpr std::string_view kShieldEffect = "Missile_Unit_020_a";

    int32_t m_iWaves = 0;

    void InitStrikerResurrection(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    void ShowStriker() override { m_iWaves = Needed(); }
    void StartWave() { ++m_iWaves; }
    void OnDamageHero(bool dead);

private:
    int32_t Needed() const { return static_cast<int32_t>(Data2()); }
};
