#pragma once
// A small walking ship figure in a preview area with a camera of its own:
// it paces left and right, slowing near the turns, and flinches when poked.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Camera;
}
class csSDHero;

class csSDPreview : public eng::Component {
public:
    static constexpr float kCentre = -2500.f;  // local x of the figure's start and of its pacing
    static constexpr float kLeftTurn = -3100.f;
    static constexpr float kRightTurn = -1900.f;

    eng::Ref<eng::Camera> m_Subcamera;
    eng::Ref<csSDHero> m_Figure;
    int32_t m_iPreviewindex = 0;

    void Start() override {}
    void StartPreview(int32_t index);
    // True when a figure was shown.
    bool PausePreview();
    void RestartPreview();
    void FixedUpdate() override;

    // Walking speed at a local x: 6.5 at the centre, down to 0.5 600 units off.
    static float WalkSpeed(float localx);

private:
    eng::Task CoPreviewWalk();
};
