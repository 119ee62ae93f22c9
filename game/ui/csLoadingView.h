#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Transform;
}

// The overlay's own component: spins the circle one degree a frame.
class csLoadingView : public eng::Component {
public:
    eng::Ref<eng::Transform> m_tfCircle;
    void InitLoadingView();

private:
    eng::Task CoSpin();
};
