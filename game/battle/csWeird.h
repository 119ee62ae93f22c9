#pragma once
// A status ailment on a unit, on a child object named "WEIRD". It applies its
// kind's lasting change while it runs and takes it back when it ends.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class GameObject;
}
class csCharacter;

class csWeird : public eng::Component {
public:
    std::shared_ptr<const jsStrikerWeird> m_lpWeirddata;
    eng::Ref<csCharacter> m_lpCharacter;
    eng::Ref<csCharacter> m_lpAttacker;
    eng::Ref<eng::GameObject> m_objEffect;
    float m_fPower = 0;
    int32_t m_iRangetype = 0;
    int32_t m_iPilecount = 0;
    // The record's values while the ailment runs; 0 once it has ended.
    float m_fData1 = 0, m_fData2 = 0;
    bool m_bRemoved = false;  // its object goes at the end of the frame

    int32_t PILECOUNT() const { return m_iPilecount; }

    static csWeird* MakeWeird(csCharacter* unit, std::shared_ptr<const jsStrikerWeird> kind, float power,
                              csCharacter* attacker, int32_t rangeType, eng::GameObject* effect);
    void InitWeird(csCharacter* unit, std::shared_ptr<const jsStrikerWeird> kind, float power,
                   csCharacter* attacker, int32_t rangeType, eng::GameObject* effect);
    void ResetWeird(int32_t cap);
    void DestroyWeird(bool remove);

private:
    bool m_bApplied = false;  // the lasting change is on the unit
    void ApplyChange();
    void TakeBackChange();
};
