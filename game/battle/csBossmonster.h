#pragma once
// A boss. Only its rage step yet: each step speeds up and strengthens its shots.
#include <cstdint>

#include "game/battle/csMonster.h"

class csBossmonster : public csMonster {
public:
    int32_t m_iRagestep = 0;

    int32_t RAGESTEP() const { return m_iRagestep; }
    bool ISBOSS() const override { return true; }
};
