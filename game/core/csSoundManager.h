#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// Interface sounds and music. For now it only wires the upgrade-sound rows of
// the data tables to the scene objects they name; the sound components
// themselves come with the screen framework, so each wiring is recorded.
class csSoundManager : public eng::Component {
public:
    inline static eng::Ref<csSoundManager> INSTANCE;

    void Awake() override;

    // Walks slots 1 to 5 of the store's upgrade-sound tables; every row whose
    // SCENECHECK equals `scenecheck` and whose path names an object active in
    // the scene is wired to that object with the slot's kind. Paths that name
    // nothing, and rows whose SCENECHECK is not a decimal integer, are skipped.
    void LoadViews(int32_t scenecheck);

    struct Wiring {
        int32_t m_iSlot = 0;
        std::string m_strPath;
        eng::GameObject* m_Object = nullptr;
    };
    std::vector<int32_t> m_arrLoadViewsCalls;  // scene check value of every call
    std::vector<Wiring> m_arrWirings;
};
