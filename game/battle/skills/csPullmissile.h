#pragma once
// The pull field under a pulling projectile: every monster it touches stops
// moving by itself and is drawn to a point near the field until the field goes.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class csCharacter;

class csPullmissile : public eng::Component {
public:
    std::vector<std::pair<eng::Ref<csCharacter>, eng::Vector3>> m_hashPulled;  // monster, anchor

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void FixedUpdate() override;
    void OnDestroy() override;
};
