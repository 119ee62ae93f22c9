#pragma once
// Places a striker once beside its owner; it does not follow.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class GameObject;
}

class csStrikermoveTurret : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOwner;
    std::shared_ptr<const jsStrikermovedata> m_lpMovedata;

    virtual void InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record);
    // DIST to the right of the owner, on z = 0.
    void InitPosition();
};
