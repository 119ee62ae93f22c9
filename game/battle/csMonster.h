#pragma once
// An enemy unit. A skeleton until the unit classes are built.
#include "game/battle/csCharacter.h"

class csMonster : public csCharacter {
public:
    bool m_bFreeze = false;  // a frozen monster skips its physics step
};
