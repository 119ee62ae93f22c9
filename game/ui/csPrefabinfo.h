#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Marks a pooled object with its kind (index of the prefab manager's
// tables, 0..4) and its index inside that kind.
class csPrefabinfo : public eng::Component {
public:
    int32_t m_iPrefabtype = 0;
    int32_t m_iObjectindex = 0;
};
