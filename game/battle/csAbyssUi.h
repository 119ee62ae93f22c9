#pragma once
// The abyss mode's battle HUD panel: references only, bound by its template
// and filled by the battle manager and the abyss mode.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng
class csBossgauge;

class csAbyssUi : public eng::Component {
public:
    std::vector<eng::Ref<eng::Slider>> m_sldMyenergy;
    eng::Ref<csBossgauge> m_uiBossgauge;
    eng::Ref<eng::Text> m_strVsTimelimit;
};
