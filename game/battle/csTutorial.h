#pragma once
// The overlay of one tutorial step on the battle screen: the speech balloon and the
// step's pointing arrow. One exists between steps; advancing replaces it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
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
    // Places the step's scene pieces (zones, arrow, red mask, the hero ship's hold) and returns
    // its balloon, inactive, with the row's speech; no balloon without its template.
    eng::GameObject* InitTutorial(int32_t tutorialindex, const csTablerow* row);
    void FinishTutorial();
    // True for the dash step.
    bool DashComplete() const { return m_iTutorialindex == 10002; }

private:
    eng::GameObject* MakeBalloon(const csTablerow* row);
    void PlaceStepPieces();
    // The step's arrow under parent, anchored above it; it replaces an earlier one.
    void PlaceArrow(eng::GameObject* parent, eng::Vector3 scale);
    void DestroyArrow();
};
