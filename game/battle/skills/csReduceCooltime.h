#pragma once
// A call-out cuts the remaining cooldown of both striker slots by ATTACKDATA1
// of it; leaving for a striker of the element (int)ATTACKDATA2 lends that
// striker MT0.POWER of its weapon power until this one is next called out or leaves.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csReduceCooltime : public csStrikerskill {
public:
    using csStrikerskill::HideStriker;

    eng::Ref<csStriker> m_lpPartner;
    float m_fBoost = 0;

    void InitReduceCooltime(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    void ShowStriker() override;
    void HideStriker(csStriker* next);

private:
    void DropPartner();
};
