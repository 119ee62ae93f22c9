#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class csTreeBuilder;

// The fleet-energy gauge: one cell per point up to the table's maximum, the points held lit.
// The lobby and the mission briefing hold one and repaint it when the energy changes.
class csFleetenergy : public eng::Component {
public:
    static constexpr float kUnlitAlpha = 0.2f;
    // Cells a gauge template holds; those beyond the table's maximum stay unpainted.
    static constexpr int kCells = 10;
    // The label after the cells that says the points held of the maximum ("3 / 5").
    static constexpr const char* kPointsName = "Energypoints";

    eng::Ref<eng::GameObject> m_tfGaugeparent;

    void RefreshFleetenergy();
    // Paints the first `max` children of `parent` from `points` and writes its points label
    // (shared with the refill view).
    static void Paint(eng::GameObject* parent, int32_t points, int32_t max);
    // HEARTMAXCOUNT of the tables (0 without them).
    static int32_t MaxPoints();
    // The points held (0 without a user state).
    static int32_t Points();

    // A gauge node under `at`: the widget on it, its cells under the child "Cells".
    static csFleetenergy* Build(const csTreeBuilder& at, const std::string& name);
    // A node of kCells cell images and the points label under `at` (the lobby's and the refill
    // view's own gauges use it alone).
    static eng::GameObject* BuildCells(const csTreeBuilder& at, const std::string& name);

    void Start() override { RefreshFleetenergy(); }
    void OnEnable() override { RefreshFleetenergy(); }
};
