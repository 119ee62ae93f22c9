#pragma once
// The world map's moi-war stage ladder: a stage's fight button opens the moi-war start screen.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class csMoiwar : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_StartMoiwarinfo;  // the moi-war start screen's object

    void OnClickedFight(int32_t stageindex);
};
