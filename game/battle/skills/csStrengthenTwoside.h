#pragma once
// Carried by the striker with no effect of its own: it only knows whether the
// striker is out, and its power stays 1.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csStrengthenTwoside : public csStrikerskill {
public:
    bool m_bShown = false;

    void InitStrengthenTwoside(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    void ShowStriker() override { m_bShown = true; }
    void HideStriker() override { m_bShown = false; }
    void CheckFixedUpdate() {}
    float POWERUP() const { return 1.f; }
};
