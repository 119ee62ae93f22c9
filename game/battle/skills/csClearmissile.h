#pragma once
// Calling the striker out ends every live missile, without their disappear effect.
#include "game/battle/skills/csStrikerskill.h"

class csClearmissile : public csStrikerskill {
public:
    void ShowStriker() override;
};
