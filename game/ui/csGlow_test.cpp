/*
 * Steps a glowing image through nine frames of fixed length and compares its alpha after each.
 */
#include "game/ui/csGlow.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "testkit/UiTest.h"

namespace {

class csGlowTest : public uitest::UiTest {};

// Quarter-second frames: out from 1 to 0, then back in to 1, then out again.
TEST_F(csGlowTest, FadesOutThenInOneSecondEachWay) {
    // A quarter is exact in binary, so the alpha meets 0 in the fourth frame and 1 in the eighth,
    // and turns there.
    stepper = testkit::Stepper(0.25f);
    eng::GameObject* g = eng::GameObject::CreateUI("Glow", canvas);
    auto* image = g->AddComponent<eng::Image>();
    g->AddComponent<csGlow>();
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.f, 0.25f, 0.5f, 0.75f, 1.f, 0.75f};
    for (float a : expected) {
        stepper.Step();
        EXPECT_FLOAT_EQ(image->color().a, a);
    }
    EXPECT_EQ(image->color().r, 1.f);
}

}  // namespace
