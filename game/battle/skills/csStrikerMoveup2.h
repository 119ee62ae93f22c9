#pragma once
// While the striker is out the hero is faster by ATTACKDATA1 and turns
// ATTACKDATA2 of its turn rate better; the leave takes both back.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csStrikerMoveup2 : public csStrikerskill {
public:
    bool m_bActive = false;
    float m_fTurnbonus = 0;

    void InitStrikerMoveup(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    void ShowStriker() override;
    void HideStriker() override;
};
