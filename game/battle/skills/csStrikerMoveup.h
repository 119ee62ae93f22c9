#pragma once
// Changes the hero's SPEEDUPVALUE by ATTACKDATA1 once in the striker's life:
// down when the first event is a call-out, up when it is a leave. In a mission
// of the element (int)ATTACKDATA2 the striker's weapon power also rises by MT0.POWER.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csStrikerMoveup : public csStrikerskill {
public:
    static constexpr int32_t kMission = 1;

    bool m_bDone = false;

    void InitStrikerMoveup(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    void ShowStriker() override { Once(-Data1()); }
    void HideStriker() override { Once(Data1()); }
    float POWERUP() const;

private:
    void Once(float change);
};
