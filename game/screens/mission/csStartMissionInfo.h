#pragma once
// Fits a mission screen's title, content and bottom band to the device's aspect ratio when the
// screen first runs.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class csStartMissionInfo : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objTitle, m_objContent, m_objBottom;

    void Start() override;
};
