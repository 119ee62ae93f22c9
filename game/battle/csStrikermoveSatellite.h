#pragma once
// Circles a striker about a pivot fixed to its owner while a wave runs; the
// striker keeps its world rotation.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class GameObject;
}

class csStrikermoveSatellite : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOwner;
    eng::Ref<eng::GameObject> m_objPivot;
    std::shared_ptr<const jsStrikermovedata> m_lpMovedata;

    virtual void InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record);

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void DropPivot(bool keepStriker);
};
