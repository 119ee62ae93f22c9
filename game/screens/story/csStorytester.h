#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng
class csEventView2;

// A test scene's entry to the story player, so writers can try a script before it ships: each
// start puts one more story screen under the canvas, which plays the test story it fetches (its
// address is csEventView2::m_strTeststoryurl).
class csStorytester : public eng::Component {
public:
    const eng::ObjectTemplate* m_pfEventView = nullptr;  // the story screen
    eng::Ref<eng::GameObject> m_Canvas;

    void Start() override;
    // The argument is not read. The new screen, or none without a template or a canvas.
    csEventView2* StartEvent(int32_t eventindex);
    void OnClickEvent();
};
