#pragma once
// More shot power when exactly one enemy is within ATTACKDATA1 of the
// striker: 1 + ATTACKDATA2 percent.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csDistancepowerup : public csStrikerskill {
public:
    void InitDistancepowerup(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner);
    float DISTANCE() const { return Data1(); }
    float POWERUP() const { return m_lpStrikerskill ? 1.f + Data2() * 0.01f : 1.f; }
};
