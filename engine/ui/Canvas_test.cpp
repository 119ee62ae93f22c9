/*
 * Checks canvas sizing through the screen: a root canvas follows the resolution, a scaler divides
 * it by its factor, bad settings leave the old values, and a nested canvas keeps its own rect. A
 * resolution change that should take effect is followed by a step before the canvas is read, since
 * the scaler applies itself in LateUpdate.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "testkit/EngineUiTest.h"

namespace {

using eng::Canvas;
using eng::CanvasScaler;
using eng::GameObject;
using eng::Screen;
using eng::Vector2;

class CanvasTest : public eng::testing::UiTest {};

TEST_F(CanvasTest, RootCanvasCoversTheScreenAndRefitsOnResize) {
    GameObject* g = MakeCanvas();
    auto* c = g->GetComponent<Canvas>();
    EXPECT_EQ(c->size(), Vector2(1280.f, 720.f));
    Screen::SetResolution(1920, 1080);
    stepper.Step();
    EXPECT_EQ(c->size(), Vector2(1920.f, 1080.f));
    // Children placed at local zero with the canvas size cover it exactly.
    GameObject* child = MakeRect("Popup", g, {0.f, 0.f}, c->size());
    // Local zero lies at the middle of the canvas: 1920 / 2 and 1080 / 2.
    EXPECT_EQ(c->WorldToScreen(child->transform()->position()), Vector2(960.f, 540.f));
}

TEST_F(CanvasTest, ScalerFactorFromReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float factor;
    };
    // At 1280x1440 the width ratio is 1 and the height ratio 2, so match alone picks the factor;
    // the last case blends both halfway in log space, giving the square root of 2.
    const Case cases[] = {
        {1280, 720, 0.f, 1.f},  {2560, 1440, 0.f, 2.f},         {1280, 1440, 1.f, 2.f},
        {1280, 1440, 0.f, 1.f}, {2560, 720, 0.5f, 1.41421356f},
    };
    GameObject* g = MakeCanvas();
    auto* s = g->AddComponent<CanvasScaler>();
    s->uiScaleMode = eng::ScaleMode::ScaleWithScreenSize;
    s->referenceResolution = {1280.f, 720.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        s->matchWidthOrHeight = c.match;
        Screen::SetResolution(c.w, c.h);
        stepper.Step();
        auto* canvas = g->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        // Canvas units are pixels over the factor, so 2560 wide at factor 2 reads 1280.
        EXPECT_NEAR(canvas->size().x, c.w / c.factor, 0.01f);
    }
}

TEST_F(CanvasTest, BadSettingsAreRefused) {
    auto* c = MakeCanvas()->GetComponent<Canvas>();
    c->SetScaleFactor(0.f);
    c->SetScaleFactor(-2.f);
    c->SetScaleFactor(NAN);
    EXPECT_EQ(c->scaleFactor(), 1.f);
    // A zero width is refused, so the width stays 1280.
    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(CanvasTest, NestedCanvasKeepsItsOwnRect) {
    GameObject* root = MakeCanvas();
    GameObject* inner = MakeRect("Inner", root, {10.f, 0.f}, {200.f, 100.f});
    auto* c = inner->AddComponent<Canvas>();
    EXPECT_FALSE(c->isRootCanvas());
    EXPECT_EQ(c->rootCanvas(), root->GetComponent<Canvas>());
    EXPECT_EQ(c->size(), Vector2(200.f, 100.f));
}

}  // namespace
