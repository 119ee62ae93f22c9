#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

// The fleet-energy gauge: one cell per point up to the table's maximum, the points held lit.
// The lobby and the mission briefing hold one and repaint it when the energy changes.
class csFleetenergy : public eng::Component {
public:
    static constexpr float kUnlitAlpha = 0.2f;

    eng::Ref<eng::GameObject> m_tfGaugeparent;

    void RefreshFleetenergy();
    // Paints the first `max` children of `parent` from `points` (shared with the refill view).
    static void Paint(eng::GameObject* parent, int32_t points, int32_t max);
    // HEARTMAXCOUNT of the tables (0 without them).
    static int32_t MaxPoints();
    // The points held (0 without a user state).
    static int32_t Points();

    void Start() override { RefreshFleetenergy(); }
    void OnEnable() override { RefreshFleetenergy(); }
};
