#pragma once
// The three-on-three battle header: both sides' arena level, name and league
// mark. References only, bound by its scene object and filled by the battle manager.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class csPvpgameui : public eng::Component {
public:
    eng::Ref<eng::Text> m_strMyarenalevel;
    eng::Ref<eng::Text> m_strMyname;
    eng::Ref<eng::Text> m_strEnemyarenalevel;
    eng::Ref<eng::Text> m_strEnemyname;
};

class csPvpsoloIngameUi : public csPvpgameui {
public:
    eng::Ref<eng::Image> m_imgMymark;
    eng::Ref<eng::Image> m_imgEnemymark;
};
