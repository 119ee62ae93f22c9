#pragma once
// One stage row of the moi-war ladder: its name, and whether it is cleared, the next to fight or
// still locked.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class csMoiwar;

class csMoiwarstage : public eng::Component {
public:
    enum class State : int32_t { Cleared, Next, Locked };

    int32_t m_iStageindex = 0;
    State m_State = State::Locked;
    eng::Ref<csMoiwar> m_lpMoiwar;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::GameObject> m_objClear, m_objNext, m_objLock;
    eng::Ref<eng::Button> m_btnFight;  // takes taps only on the next stage

    void InitMoiwarstage(int32_t stageindex, std::string_view name, int32_t lastcleared, csMoiwar* panel);
    void OnClickedFight();
    // The start screen's rule: only the stage right after the last cleared one may start.
    static State StateOf(int32_t stageindex, int32_t lastcleared);
};
