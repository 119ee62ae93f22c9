#pragma once
// Shorter waits between shots and volleys for MT0.TIME seconds after each
// call-out (open from the start): ATTACKDATA1 off the shot interval,
// ATTACKDATA2 off the volley interval; nothing once the window closes.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csTimelimitMainspeed : public csStrikerskill {
public:
    void InitTimelimitSpeedup(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner);
    void ShowStriker() override { OpenWindow(MT0Time()); }
    float SPEEDUPDELTA1TIME() const { return m_bWindow ? Data1() : 0.f; }
    float SPEEDUPNEXTDELTATIME() const { return m_bWindow ? Data2() : 0.f; }
};
