#pragma once
// The lobby's location shortcut to the home world: a fresh map screen, the earlier one told to
// reload, and the value the shortcut carries handed to the new one.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class csLocation : public eng::Component {
public:
    int32_t m_iReservebatch = 0;

    void OnClickedHomeworld();

private:
    eng::Task CoGotoHomeworld();
};
