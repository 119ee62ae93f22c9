#pragma once
// The stand-alone striker unit. A skeleton: what projectile hits ask of it.
#include <cstdint>

#include "game/battle/csUserAI3.h"

namespace eng {
class Transform;
}

class csStriker : public csUserAI3 {
public:
    using csCharacter::Damage;

    // A projectile's hit; true when the striker takes it (the projectile is then spent).
    virtual bool Damage(int32_t /*kind*/, eng::Transform* /*source*/, csCharacter* /*attacker*/) {
        return false;
    }
};
