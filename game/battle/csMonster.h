#pragma once
// An enemy unit with a skeletal figure. A skeleton until the unit classes are built.
#include "game/battle/csWorm.h"

class csMonster : public csWorm {
public:
    bool m_bFreeze = false;  // a frozen monster skips its physics step
};
