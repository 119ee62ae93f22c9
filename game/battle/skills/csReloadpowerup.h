#pragma once
// The first shot after a reload hits harder: a random factor between
// ATTACKDATA1 and ATTACKDATA2.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csReloadpowerup : public csStrikerskill {
public:
    void InitReloadpowerup(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner);
    float GetReloadpower() const;
};
