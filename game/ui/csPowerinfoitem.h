#pragma once
// One row of the team power popup: an operator's icon, name and power.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class csOperatoricon;
struct ZGS_MYOPERATOR;

class csPowerinfoitem : public eng::Component {
public:
    eng::Ref<csOperatoricon> m_Operatoricon;
    eng::Ref<eng::Text> m_strPower;
    eng::Ref<eng::Text> m_strName;

    // Fills the row and returns the operator's power (0, logged, when the
    // tables cannot give it).
    float InitPowerinfoitem(const ZGS_MYOPERATOR& record);

    static eng::GameObject* Build(eng::GameObject* parent);
};
