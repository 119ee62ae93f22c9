#pragma once
// A status effect on a unit. A skeleton: the boss gauge only reads its row.
#include <memory>

#include "engine/core/Component.h"
#include "game/data/jsUnitrecords.h"

class csWeird : public eng::Component {
public:
    std::shared_ptr<const jsStrikerWeird> m_lpWeirddata;
};
