#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

// A small item icon that reports its tap to a receiver by the message "OnClickedItemicon" with its
// item number; without a receiver a tap does nothing.
class csItemicon : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOpener;
    int32_t m_iItemindex = 0;

    void InitItemicon(eng::GameObject* receiver, int32_t itemindex);
    void OnClickedItemicon();
};
