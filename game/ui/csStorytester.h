#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

// A test scene's entry to the story player: each start puts one more story screen under the
// canvas and has it play the test story (the screen's "InitStotytest", reached by name).
class csStorytester : public eng::Component {
public:
    const eng::ObjectTemplate* m_pfEventView = nullptr;  // the story screen
    eng::Ref<eng::GameObject> m_Canvas;

    void Start() override;
    // The argument is not read. The new screen, or none without a template or a canvas.
    eng::GameObject* StartEvent(int32_t eventindex);
    void OnClickEvent();
};
