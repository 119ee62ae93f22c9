#pragma once
// The circling-knife skill that owns and moves its knife projectiles. A
// skeleton: the hook its knives call when they touch a unit.
#include "engine/core/Component.h"

class csCharacter;

class csCircleknife : public eng::Component {
public:
    virtual void HitEnemy(csCharacter* /*unit*/) {}
};
