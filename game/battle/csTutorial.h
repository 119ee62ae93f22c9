#pragma once
// The overlay of one tutorial step on the battle screen: the speech balloon and the
// step's pointing arrow. One exists between steps; advancing replaces it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/csJsondatas.h"

namespace eng {
class ObjectTemplate;
}

class csTutorial : public eng::Component {
public:
    int32_t m_iTutorialindex = 0;
    eng::Ref<eng::GameObject> m_objTutorialBalloon;  // "Prefabs/UI/Ingame/TutorialNew2"
    eng::Ref<eng::ObjectTemplate> m_pfTutorialArrow;
    eng::Ref<eng::GameObject> m_objTutorialArrow;

    int32_t TUTORIALINDEX() const { return m_iTutorialindex; }
    // The step's balloon, inactive, with the row's speech; none without its template.
    eng::GameObject* InitTutorial(int32_t tutorialindex, const csTablerow* row);
    void FinishTutorial();
    // True for the dash step.
    bool DashComplete() const { return m_iTutorialindex == 10002; }
};
