#pragma once
// When the striker is called out while an enemy carries the ailment kind of
// ATTACKDATA3, it takes a share (ATTACKDATA1) of the other striker slots'
// cooldown onto its own slot; the striker does the transfer with these values.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csWeirdCooltime : public csStrikerskill {
public:
    static constexpr int32_t kNoKind = -1;  // the ailment row is missing: nothing matches

    void InitWeirdCooltime(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    void ShowStriker() override;

    int32_t WEIRDTYPE() const { return m_iWeirdtype; }
    float TIMERATE() const { return Data1(); }
    csHero* HERO() const { return m_lpHero.get(); }

private:
    int32_t m_iWeirdtype = kNoKind;
};
