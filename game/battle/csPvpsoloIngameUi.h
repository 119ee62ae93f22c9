#pragma once
// The three-on-three battle header: both sides' arena level, name and league
// mark. References only, bound by its scene object and filled by the battle manager.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/csPvpgameui.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class csPvpsoloIngameUi : public csPvpgameui {
public:
    eng::Ref<eng::Image> m_imgMymark;
    eng::Ref<eng::Image> m_imgEnemymark;
};
