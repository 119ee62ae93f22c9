#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

// Keeps idle objects by kind and index, under a holder object.
class csPrefabManager : public eng::Component {
public:
    static constexpr int32_t kTypes = 5;
    using Pool = std::map<int32_t, std::vector<eng::Ref<eng::GameObject>>>;

    void Start() override;

    // Files the object by its csPrefabinfo, moves it under m_objStorage and
    // deactivates it. False, and the object left as it is, for none, an
    // object without the tag, or a kind outside 0..4.
    bool DestroyObject(eng::GameObject* obj);

    std::array<Pool, kTypes> m_hashPools;
    eng::Ref<eng::GameObject> m_objStorage;
    bool m_bLoadComplete = false;
};
