#pragma once
// One row of the staggered icon grid: two lines of slots, the lower line
// shifted by half a slot so that the icons interlock.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

class csOctagonlist : public eng::Component {
public:
    // Template path of one slot.
    static constexpr const char* kOctagonitem = "Prefabs/UI/Pieces/Octagonitem";  // also in csIconTemplates.h

    eng::Ref<eng::ObjectTemplate> m_pfOctagonitem;

    void Awake() override;

    // Builds `count` slots: floor(count / 2) on the upper line at (134 k, 50),
    // the rest on the lower line at (68 + 134 k, -68), each scaled 1.1.
    void InitOctagonlist(int count);
    // Makes `icon` a child of slot `slot` at anchored position (0, 0). False,
    // with an error, for a slot the row does not have.
    bool SetOctagonChild(int slot, eng::GameObject* icon);
    // Size of the slot template's rectangle.
    eng::Vector2 GetOctagonSize() const;

    // Builds a grid-row object (a plain container carrying this component).
    static eng::GameObject* Build(eng::GameObject* parent);
    // Builds one slot.
    static eng::GameObject* BuildItem(eng::GameObject* parent);
};
