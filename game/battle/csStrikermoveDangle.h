#pragma once
// Pulls a striker after its owner at a distance: at once when the record's
// SPEED is 0, else with a pull that grows with the distance.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class GameObject;
}

class csStrikermoveDangle : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOwner;
    std::shared_ptr<const jsStrikermovedata> m_lpMovedata;

    virtual void InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record);

    void FixedUpdate() override;
};
