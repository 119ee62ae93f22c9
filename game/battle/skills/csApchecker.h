#pragma once
// A full action-point bar raises the owner's weapon power by ATTACKDATA1 of it,
// with an effect on the owner, until the bar is no longer full.
#include <memory>

#include "engine/core/Ref.h"
#include "game/battle/skills/csStrikerskill.h"

namespace eng {
class GameObject;
}

class csApchecker : public csStrikerskill {
public:
    float m_fBonus = 0;
    bool m_bActive = false;
    eng::Ref<eng::GameObject> m_objEffect;

    void InitApchecker(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner);
    void OnApFull(bool full);
};
