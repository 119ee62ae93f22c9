#pragma once
// More shot power the more distinct units were hit in the window of MT0.TIME
// seconds after a call-out (open from the start): 1 + min(ATTACKDATA1 x
// units hit, ATTACKDATA2). Closing the window forgets the units.
#include <memory>
#include <vector>

#include "game/battle/skills/csStrikerskill.h"

class csAttackcountPowerup : public csStrikerskill {
public:
    static constexpr size_t kHitReserve = 32;

    std::vector<eng::Ref<csCharacter>> m_arrHits;  // distinct units hit in this window

    void InitAttackcountPowerup(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner);
    void ShowStriker() override;
    void OnHitMonster(csCharacter* unit);
    float POWERUP() const;

protected:
    void CloseWindow() override;
};
