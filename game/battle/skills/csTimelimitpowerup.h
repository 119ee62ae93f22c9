#pragma once
// More shot power for a while after each call-out: 1 + ATTACKDATA2 while the
// window of ATTACKDATA1 seconds is open (open from the start), else 1.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csTimelimitpowerup : public csStrikerskill {
public:
    void InitTimelimitpowerup(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner);
    void ShowStriker() override { OpenWindow(Data1()); }
    float POWERUP() const { return m_bWindow && m_lpStrikerskill ? 1.f + Data2() : 1.f; }
};
