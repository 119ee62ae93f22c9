#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

// The splash scene: on its first frame it hands over to the title scene and names the game
// scene to load after login.
class csUISplash : public eng::Component {
public:
    eng::Ref<eng::Image> m_pBI;          // layout only
    eng::Ref<eng::Image> m_pBackground;  // layout only

    void Start() override;
};
