#pragma once
// Fixture for the UI and input tests: an empty engine, the default screen,
// no injected input.

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "testkit/EngineTest.h"

namespace eng::testing {

class UiTest : public testkit::EngineTest {
protected:
    // EngineTest's reset also covers input, events, screen and cameras.

    // An overlay canvas covering the 1280 x 720 screen.
    static GameObject* MakeCanvas(const char* name = "Canvas") {
        GameObject* g = GameObject::CreateUI(name);
        g->AddComponent<Canvas>();
        return g;
    }
    // A UI child of `parent` with its rect centred at `pos` (parent space) of size `size`.
    static GameObject* MakeRect(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* g = GameObject::CreateUI(name, parent);
        g->rectTransform()->SetSizeDelta(size);
        g->rectTransform()->SetAnchoredPosition(pos);
        return g;
    }
};

}  // namespace eng::testing
