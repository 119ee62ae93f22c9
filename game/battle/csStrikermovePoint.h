#pragma once
// Holds a striker on a point of its owner's turning axis: the striker rides
// under a point object on the owner's "Axis", while its figure and HUD anchor
// keep a world rotation of zero.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class csHero;

class csStrikermovePoint : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOwner;
    std::shared_ptr<const jsStrikermovedata> m_lpMovedata;
    eng::Ref<eng::GameObject> m_objPoint;
    eng::Ref<eng::Transform> m_tfFigure;
    eng::Ref<eng::Transform> m_tfParentUI;
    float m_fUIx = 0, m_fUIy = 0, m_fUIz = 0;  // the HUD anchor's local position at set-up

    virtual void InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record);
    // Makes the point once; a second call keeps the first point.
    void InitPoint(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record);
    void ShowStrker();
    void HideStriker();

    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    // The hero on the owner object, whose turning detaches the objects it lists.
    csHero* OwnerHero() const;
};
