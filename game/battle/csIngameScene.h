#pragma once
// Readies the battle scene's sounds once and shows its background each time
// the scene object is enabled.
#include "engine/core/Component.h"

class csIngameScene : public eng::Component {
public:
    bool m_bSoundloaded = false;

    void OnEnable() override;
};
