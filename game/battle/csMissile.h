#pragma once
// A missile. A skeleton: the debris scroll reads whose side it is on.
#include "engine/core/Component.h"

class csMissile : public eng::Component {
public:
    bool m_bIsheromissile = false;

    bool ISHEROMISSILE() const { return m_bIsheromissile; }
};
