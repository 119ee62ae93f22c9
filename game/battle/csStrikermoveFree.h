#pragma once
// Keeps a striker within a distance of its owner, free inside it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class GameObject;
}

class csStrikermoveFree : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOwner;
    std::shared_ptr<const jsStrikermovedata> m_lpMovedata;

    virtual void InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record);

    void FixedUpdate() override;
};
