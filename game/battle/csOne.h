#pragma once
// Root of every battle unit. Only what the battle manager reads is here yet;
// the unit classes fill the rest in when they are built.
#include <cstdint>

#include "engine/core/Component.h"

class csOne : public eng::Component {
public:
    // Side of the unit: 1 the player's fleet, 2 the opponent in PvP.
    int32_t m_iTeamnumber = 1;

    virtual int32_t TEAMNUMBER() const { return m_iTeamnumber; }
};
