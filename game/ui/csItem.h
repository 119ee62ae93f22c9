#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// An item cell base: the item shown and its count, kept for the owner.
class csItem : public eng::Component {
public:
    int32_t ITEMINDEX = 0;
    int32_t COUNT = 0;
};
