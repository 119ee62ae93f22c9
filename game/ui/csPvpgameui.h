#pragma once
// The base of the in-battle arena header: both sides' arena level and name texts, written by
// the battle manager when it sets up an arena battle. Its frame and first-run steps do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}  // namespace eng

class csPvpgameui : public eng::Component {
public:
    eng::Ref<eng::Text> m_strMyarenalevel;
    eng::Ref<eng::Text> m_strMyname;
    eng::Ref<eng::Text> m_strEnemyarenalevel;
    eng::Ref<eng::Text> m_strEnemyname;
};
