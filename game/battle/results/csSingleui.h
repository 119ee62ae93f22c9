#pragma once
// Base of the single-battle HUD backgrounds: the option button opens the
// in-battle settings. The decoy battle's HUD derives from it and answers the
// wave, kill, decoy-HP and chat hooks; this base ignores them.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class csSingleui : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_btnOption;

    void OnClickedSetting();

    virtual void NextWave(int32_t /*wave*/, int32_t /*wavecount*/) {}
    virtual void DestroyMonster(int32_t /*killcount*/) {}
    virtual void DecoyHP(float /*hp*/) {}
    // A chat message from someone else arrived.
    virtual void ShowChatalim() {}
};
